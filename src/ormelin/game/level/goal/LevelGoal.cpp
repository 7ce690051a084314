/*
 * Drops a card with the level's goal onto a dimmed stage, takes it away again and then lets play
 * begin. open() places the card out of sight and schedules both the drop and a timed exit; once
 * the card has landed, a tap can send it off sooner. Both exits wait in exits_ and lead to
 * leave(), where the first to come cancels the other. The end of the exit tween calls destroy(),
 * which hands control to the tutorial and the level's view.
 */
#include "ormelin/game/level/goal/LevelGoal.h"

#include "ormelin/game/level/LevelController.h"
#include "ormelin/game/level/LevelModel.h"
#include "ormelin/game/level/LevelView.h"
#include "ormelin/game/level/data/GoalIcon.h"
#include "ormelin/game/level/goal/LevelGoalUtil.h"
#include "ormelin/game/tutorial/TutorialController.h"
#include "ormelin/gpu/GpuGlobal.h"
#include "ormelin/language/LanguageData.h"
#include "ormelin/language/LanguageKey.h"
#include "ormelin/map/MobileMapScreen.h"
#include "ormelin/media/SoundController.h"
#include "ormelin/util/DestroyUtil.h"
#include "ormelin/util/StageUtil.h"
#include "platform/gpu/Sprite.h"
#include "platform/tween/Tween.h"
#include "platform/vector/Clip.h"
#include "platform/vector/Stage.h"
#include "platform/vector/TextField.h"
#include "velloqengine/utils/GraphicsUtil.h"

namespace ormelin {

namespace {

constexpr double DARKNESS = 0.2;
constexpr double ELASTIC_PERIOD = 1;
// Counted from open(), the card falls at 0.2 seconds and lands at 0.95, which is when taps begin
// to count. The timed exit starts at 2.8 and is over at 3.55. It must start after the landing, or
// two tweens would pull at the card together.
constexpr double DROP_DELAY = 0.2;
constexpr double DIM_SECONDS = 0.2;
constexpr double DROP_SECONDS = 0.75;
constexpr double EXIT_TIME = 2.8;
constexpr double EXIT_SECONDS = 0.75;
constexpr double EXIT_SOUND_DELAY = 0.55;
constexpr double FAST_EXIT_SECONDS = 0.5;
constexpr double FAST_EXIT_SOUND_DELAY = 0.4;

void showIcons(vec::Clip& picture, const LevelModel& level)
{
    const auto first = picture.clip("$goal");
    const auto second = picture.clip("$goal2");
    const auto show = [&level](vec::Clip& card, const LevelGoalModel* goal) {
        // A missing goal hides its card, and so does a kind for which the icon has no label.
        card.setVisible(goal && card.clip("$icon")->hasLabel(goal->type));
        if (card.visible()) {
            GoalIcon::show(*card.clip("$icon"), *goal, level.wordSize);
        }
    };
    show(*first, level.getGoalByIndex(0));
    show(*second, level.getGoalByIndex(1));
    if (!second->visible()) {
        // A lone card goes midway between the two places: with x at 40 and 100, it moves to 70.
        first->setX((first->x() + second->x()) / 2);
    }
}

ClipPtr createArt(const LevelModel& level)
{
    auto art = vec::Clip::create("mcLevelGoal");
    const std::string sentence = LevelGoalUtil::getTextByGoalType(level);
    art->text("$title")->setText(LanguageData::localize(LanguageKey::GOAL));
    // Both fields are filled and the number of goals decides which one shows. The field for a
    // single goal gets its first break as a space, while the big one takes the sentence as HTML.
    art->text("$text")->setText(text::replaceFirst(sentence, "<br>", " "));
    art->text("$text")->setVisible(level.vGoals.size() == 1);
    art->text("$text_big")->setHtmlText(sentence);
    art->text("$text_big")->setVisible(level.vGoals.size() > 1);

    const auto picture = art->clip("$char");
    if (level.isBoss()) {
        picture->gotoAndStop(level.isBigBoss() ? "big_boss" : "boss");
    } else {
        showIcons(*picture, level);
    }
    return art;
}

} // namespace

void LevelGoal::create()
{
    const auto& levels = LevelController::getInstance();
    if (levels.view) {
        // This pointer ends with the block; keepAlive() in open() is what holds the pop-up until
        // destroy() releases it.
        const auto popUp = std::make_shared<LevelGoal>();
        popUp->view_ = levels.view;
        popUp->open(*levels.currLevelModel);
    }
}

void LevelGoal::drawAhead(const LevelModel& level)
{
    const auto art = createArt(level);
    // The same art and scale as in open(), so that what is drawn ahead matches what is shown.
    art->setScale(LevelData::SCALE);
    vec::Stage::instance()->drawAhead(art);
}

void LevelGoal::open(const LevelModel& level)
{
    art_ = createArt(level);
    art_->setName("LevelGoalView");
    art_->setScale(LevelData::SCALE);
    // Starts its own height above the top, the place to which leave() sends it back.
    art_->setY(-art_->height());
    StageUtil::centerX(*art_);

    backdrop_ = GraphicsUtil::getRectangle(0x000000, DARKNESS, StageUtil::STAGE_WIDTH, StageUtil::STAGE_HEIGHT);
    backdrop_->setAlpha(0);
    StageUtil::STAGE->addChild(backdrop_);
    StageUtil::STAGE->addChild(art_);

    keepAlive();
    isNull = false;
    // destroy() enables it again, but not for a level with a tutorial, nor when the level is gone
    // or over.
    MobileMapScreen::disable();
    delayedCall(DROP_DELAY, {this, &LevelGoal::dropIn});
    // Held by exits_ and not by the pop-up itself, so that leave() can drop it without losing the
    // pop-up's other callbacks.
    delayedCall(EXIT_TIME, {&exits_, [this] { leave(EXIT_SECONDS, EXIT_SOUND_DELAY); }});
}

void LevelGoal::dropIn()
{
    Tween::to(this, backdrop_, DIM_SECONDS).alpha(1).ease(ease::quintOut);
    Tween::to(this, art_, DROP_SECONDS)
        .y(StageUtil::getCenterY(*art_))
        .ease(ease::elasticOut(ELASTIC_PERIOD))
        .onComplete({this, &LevelGoal::acceptTaps});
    SoundController::getInstance().playSoundFX("sStartLevel");
}

// Runs when the drop is complete, so a tap cannot start the exit while the card is still falling.
void LevelGoal::acceptTaps()
{
    art_->setButton(true);
    StageUtil::STAGE->clicked.add({&exits_, [this] { leave(FAST_EXIT_SECONDS, FAST_EXIT_SOUND_DELAY); }});
}

void LevelGoal::leave(double seconds, double soundDelay)
{
    // Must come first: a second exit would start the tweens again and lead to destroy() twice.
    exits_.dropCallbacks();
    art_->setButton(false);
    Tween::to(this, backdrop_, seconds).alpha(0).ease(ease::quintIn);
    Tween::to(this, art_, seconds)
        .y(-art_->height())
        .ease(ease::elasticIn(ELASTIC_PERIOD))
        .onComplete({this, &LevelGoal::destroy});
    delayedCall(soundDelay, {this, [] { SoundController::getInstance().playSoundFX("sWindowHide"); }});
}

void LevelGoal::destroy()
{
    isNull = true;
    dropCallbacks();
    release();
    DestroyUtil::remove(backdrop_);
    DestroyUtil::remove(art_);

    // The level may have been quit beneath the pop-up.
    const auto& levels = LevelController::getInstance();
    // The weak pointer does not keep the view of a level that was quit alive. If that view is
    // gone, another has taken its place or the level has ended, touches are not opened and nothing
    // is started.
    const auto view = view_.lock();
    if (!view || view != levels.view || levels.isLevelEnded) {
        return;
    }
    auto& lessons = TutorialController::getInstance();
    if (!lessons.hasTutorial(levels.currLevelModel->number)) {
        MobileMapScreen::enable();
    }
    GpuGlobal::CONTAINER->setTouchable(true);
    GpuGlobal::GAME->setTouchable(true);
    lessons.create();
    view->doFirstAnimation();
}

} // namespace ormelin
