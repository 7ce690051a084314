/*
 * Carries out four powers on the level screen that LevelController holds. Swap and bag call the
 * screen directly, while trick and wand share addBlankFrom(), which needs the power panel too.
 */
#include "ormelin/game/power/behaviours/HandPowers.h"

#include "ormelin/game/level/LevelController.h"
#include "ormelin/game/level/LevelView.h"
#include "ormelin/game/power/MobilePowerItemView.h"
#include "ormelin/game/power/MobilePowersView.h"
#include "ormelin/game/power/PowersController.h"
#include "platform/gpu/Button.h"

namespace ormelin {

namespace {

// The tile flies in from the power's slot, or from the screen's corner where the panel does not show that.
bool addBlankFrom(MobilePowersView::Slot slot, bool isIllusion)
{
    const auto& panel = PowersController::getInstance().view;
    const auto& screen = LevelController::getInstance().view;
    if (!panel || !screen) {
        return false;
    }
    const auto& button = panel->vPower.at(slot)->button;
    // Adds the parent's position to the button's own: (10, 5) in a parent at (100, 200) gives
    // (110, 205).
    const Point start = button && button->parent() ? button->position() + button->parent()->position() : Point{};
    screen->addExtraPiece(start, PieceModel::BLANK, isIllusion);
    return true;
}

} // namespace

bool SwapPower::execute(IPowerExecuteListener* /*listener*/)
{
    if (const auto screen = LevelController::getInstance().view) {
        // The flag is up only for this one call; left set, it would still be up for the player's
        // next change.
        screen->isChangeFree = true;
        screen->onClickChange();
        screen->isChangeFree = false;
    }
    endLessonStep();
    return true;
}

bool TrickPower::execute(IPowerExecuteListener* listener)
{
    BasicPower::execute(listener);
    // With no panel or no screen no tile is added, so the lesson's step is not ended either.
    if (!addBlankFrom(MobilePowersView::TRICK_SLOT, false)) {
        return false;
    }
    endLessonStep();
    return true;
}

bool BagPower::execute(IPowerExecuteListener* /*listener*/)
{
    if (const auto screen = LevelController::getInstance().view) {
        screen->createBag();
    }
    endLessonStep();
    return true;
}

bool IlusionPower::execute(IPowerExecuteListener* /*listener*/)
{
    if (!addBlankFrom(MobilePowersView::WAND_SLOT, true)) {
        return false;
    }
    endLessonStep();
    return true;
}

} // namespace ormelin
