/*
 * Shows or hides the top bar, and passes the level's panel the bar's height or 0, so that the two
 * move together. Without a panel, only the bar changes.
 */
#include "ormelin/game/level/data/TopBarOverLevel.h"

#include "ormelin/game/level/LevelController.h"
#include "ormelin/game/level/data/MobileLevelDataView.h"
#include "ormelin/ui/UserInterfaceController.h"

namespace ormelin {

namespace {

void makeRoom(double height)
{
    if (const auto& panel = LevelController::getInstance().data) {
        panel->makeRoom(height);
    }
}

} // namespace

void TopBarOverLevel::show()
{
    auto& topBar = UserInterfaceController::getInstance();
    topBar.show();
    makeRoom(topBar.barHeight());
}

void TopBarOverLevel::hide()
{
    UserInterfaceController::getInstance().hide();
    makeRoom(0);
}

} // namespace ormelin
