/*
 * Runs the completed-level banner from drop to exit as an object that holds itself. show() creates
 * the view, starts dropIn() and books leave(), whose final tween takes the clip off the stage and
 * releases the view. Tweens and delayed calls name the view as their owner.
 */
#include "ormelin/game/level/result/LevelResultWinView.h"

#include "ormelin/data/LevelData.h"
#include "ormelin/language/LanguageData.h"
#include "ormelin/language/LanguageKey.h"
#include "ormelin/media/SoundController.h"
#include "ormelin/util/StageUtil.h"
#include "platform/tween/Tween.h"
#include "platform/vector/Clip.h"
#include "platform/vector/Stage.h"
#include "platform/vector/TextField.h"

namespace ormelin {

namespace {

constexpr double SOUND_DELAY = 0.1;
constexpr double MOVE_SECONDS = 1;
// Counted from show(), so it includes the one-second drop: the banner rests about 1.8 s, and
// onGone comes about 3.8 s after show().
constexpr double STAY_SECONDS = 2.8;

} // namespace

void LevelResultWinView::show(Callback<> onLeaving, Callback<> onGone)
{
    const auto view = std::make_shared<LevelResultWinView>();
    view->keepAlive();
    view->dropIn();
    delayedCall(STAY_SECONDS,
                {view.get(), [self = view.get(), onLeaving = std::move(onLeaving), onGone = std::move(onGone)] {
                     self->leave(onGone);
                     onLeaving();
                 }});
}

void LevelResultWinView::drawAhead()
{
    // Uses the same clip name and scale as dropIn(), so that the art drawn here is the art shown
    // there.
    const auto banner = vec::Clip::create("mcLevelResultWin");
    banner->setScale(LevelData::SCALE);
    vec::Stage::instance()->drawAhead(banner);
}

void LevelResultWinView::dropIn()
{
    banner_ = vec::Clip::create("mcLevelResultWin");
    banner_->setName("LevelResultWinView");
    banner_->text("$text")->setText(LanguageData::localize(LanguageKey::LEVEL_COMPLETED));
    banner_->setScale(LevelData::SCALE);
    StageUtil::STAGE->addChild(banner_);
    StageUtil::centerXY(*banner_);

    // Centring comes first, because the tween ends at the y that the clip has now. A banner 100
    // high starts at -200.
    Tween::from(this, banner_, MOVE_SECONDS).y(-2 * banner_->height()).ease(ease::elasticOut(1));
    delayedCall(SOUND_DELAY, {this, [] { SoundController::getInstance().playSoundFX("sGoal"); }});
}

void LevelResultWinView::leave(const Callback<>& onGone)
{
    Tween::to(this, banner_, MOVE_SECONDS)
        .y(-2 * banner_->height())
        .ease(ease::elasticIn(1))
        .onComplete({this, [this, onGone] {
                         // onGone comes last, once the clip is off the stage and the view has let
                         // go of itself.
                         banner_->removeFromParent();
                         release();
                         onGone();
                     }});
}

} // namespace ormelin
