/*
 * Points an arrow at the play or change button. show() lifts the button out of the action bar into
 * the common container, and remove() puts it back; a set arrow_ means that the button is out,
 * which also blocks a second show(). One timer serves both kinds of wait, so starting either
 * cancels the other.
 */
#include "ormelin/game/level/play/HintArrow.h"

#include "ormelin/game/level/LevelController.h"
#include "ormelin/game/level/LevelView.h"
#include "ormelin/game/level/play/Unlocks.h"
#include "ormelin/game/level/view/MobileLevelActionsView.h"
#include "ormelin/game/tutorial/TutorialController.h"
#include "ormelin/game/tutorial/level/MobileTutorialArrowUtil.h"
#include "ormelin/gpu/GpuGlobal.h"
#include "platform/core/Frames.h"
#include "platform/gpu/Button.h"
#include "platform/gpu/Sprite.h"
#include "platform/tween/Tween.h"

namespace ormelin {

namespace {

constexpr int64_t IDLE_MILLIS = 600'000;
constexpr double RETRY_DELAY = 0.1;

} // namespace

HintArrow::HintArrow(LevelView& view) : Owner(&view), view_(view) {}

void HintArrow::show(bool isChange, bool force)
{
    if (LevelController::getInstance().isLevelEnded || (TutorialController::getInstance().level && !force) || arrow_) {
        return;
    }
    const MobileLevelActionsView& bar = *view_.actions;
    if (bar.isPowersOpen()) {
        // While the powers are open, the hint for playing tries again every 0.1 s, but the one for
        // changing is dropped.
        if (!isChange) {
            delayedCall(RETRY_DELAY, {this, [this, force] { show(false, force); }});
        }
        return;
    }
    button_ = isChange ? bar.changeButton : bar.playButton;
    // Keeps the button in place under its new parent: at (20, 10) in a bar at (0, 600) it moves to
    // (20, 610).
    button_->setPosition(button_->position() + bar.sprite->position());
    GpuGlobal::CONTAINER->addChild(button_);
    arrow_ = std::make_shared<MobileTutorialArrowUtil>(*button_);
}

void HintArrow::showAfter(int64_t millis)
{
    timer_.cancel();
    timer_ = setTimeout(millis, {this, [this] { show(false, true); }});
}

void HintArrow::restartIdleTime()
{
    timer_.cancel();
    if (Unlocks::has(Unlocks::CHANGE)) {
        timer_ = setTimeout(IDLE_MILLIS, {this, [this] { show(false, false); }});
        hide();
    }
}

void HintArrow::hide()
{
    if (TutorialController::getInstance().canReleasePiece) {
        remove();
    }
}

void HintArrow::remove()
{
    if (!arrow_) {
        return;
    }
    std::exchange(arrow_, nullptr)->destroy();
    const SpritePtr& bar = view_.actions->sprite;
    // If the button is already back in the bar, the offset must not be subtracted again.
    if (button_->parent() != bar.get()) {
        button_->setPosition(button_->position() - bar->position());
        bar->addChild(button_);
    }
    button_ = nullptr;
}

} // namespace ormelin
