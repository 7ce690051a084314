/*
 * Gives the store's windows one way to open, in a fixed order: lock the map, dim, lift the top
 * bar, then present the clip.
 */
#include "ormelin/store/StoreWindow.h"

#include "ormelin/data/LevelData.h"
#include "ormelin/gpu/GpuGlobal.h"
#include "ormelin/map/MobileMapScreen.h"
#include "ormelin/store/StoreController.h"
#include "ormelin/transaction/TransactionWarning.h"
#include "ormelin/ui/MobileUserInterfaceView.h"
#include "ormelin/ui/UserInterfaceController.h"
#include "platform/gpu/Sprite.h"
#include "platform/vector/Clip.h"

namespace ormelin {

void StoreWindow::open(const ClipPtr& clip)
{
    MobileMapScreen::disable();
    // On the front layer, so that it also covers the window that has asked for gold.
    dim(GpuGlobal::FRONT, DARKNESS);
    // Lifted after the dimming, so that the bar stays bright above it.
    if (const auto& topBar = UserInterfaceController::getInstance().view) {
        topBar->sprite->bringToFront();
    }
    present(clip, LevelData::SCALE, UserInterfaceController::getInstance().barHeight());
    // Covers a warning that is already up; later ones arrive through StoreController::keepBelow().
    if (const int top = TransactionWarning::bottom(); top > 0) {
        keepBelow(top);
    }
    // Bound to the controller, which asks canBeClosed() first.
    onTap("$close", {&StoreController::getInstance(), &StoreController::closeExternal});
}

} // namespace ormelin
