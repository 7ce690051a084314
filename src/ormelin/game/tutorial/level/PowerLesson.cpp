/*
 * Opens the powers menu as a step is arranged and, a second later, moves one power's button to the
 * front layer under an arrow. From then on reset() ends the step and closes the menu.
 */
#include "ormelin/game/tutorial/level/PowerLesson.h"

#include "ormelin/game/level/LevelController.h"
#include "ormelin/game/level/LevelView.h"
#include "ormelin/game/level/view/MobileLevelActionsView.h"
#include "ormelin/game/power/MobilePowerItemView.h"
#include "ormelin/game/power/PowersController.h"
#include "ormelin/game/tutorial/level/PointedButton.h"
#include "ormelin/gpu/GpuGlobal.h"
#include "ormelin/util/DestroyUtil.h"
#include "platform/gpu/Button.h"
#include "platform/tween/Tween.h"

namespace ormelin {

namespace {

constexpr double ARROW_DELAY = 1;

} // namespace

void PowerLesson::reset()
{
    // Empty until the button is pointed at, and again once the step is taken down, so a repeated
    // reset() does not skip a step.
    if (power_) {
        finish();
    }
}

void PowerLesson::arrange(LevelView& view)
{
    view.actions->onTriggeredPowers();
    delayedCall(ARROW_DELAY, {&step_, [this] { pointAtPower(); }});
}

void PowerLesson::clear()
{
    DestroyUtil::destroy(power_);
}

void PowerLesson::pointAtPower()
{
    const auto& panel = PowersController::getInstance().view;
    if (const auto button = panel ? panel->vPower.at(slot_)->button : nullptr) {
        power_ = std::make_shared<PointedButton>(button, panel->sprite, *GpuGlobal::FRONT);
    } else {
        // With no button to point at, the step ends instead of leaving the player beneath the
        // overlay.
        finish();
    }
}

void PowerLesson::finish()
{
    // The reset may end the tutorial and release this lesson, which has to outlive the call. It
    // also returns the button to its panel before the menu closes.
    const auto self = sharedFrom(this);
    MobileTutorialLevel::reset();
    LevelController::getInstance().closePowersMenu();
}

} // namespace ormelin
