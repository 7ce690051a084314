#include "ormelin/store/StoreWindow.h"

#include "ormelin/data/LevelData.h"
#include "ormelin/map/MobileMapScreen.h"
#include "ormelin/store/StoreController.h"
#include "ormelin/ui/UserInterfaceController.h"
#include "platform/vector/Clip.h"

namespace ormelin {

void StoreWindow::open(const ClipPtr& clip, const SpritePtr& dimmedLayer)
{
    MobileMapScreen::disable();
    dim(dimmedLayer, DARKNESS);
    present(clip, LevelData::SCALE, UserInterfaceController::getInstance().barHeight());
    onTap("$close", {&StoreController::getInstance(), &StoreController::closeExternal});
}

} // namespace ormelin
