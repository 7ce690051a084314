#include "ormelin/file/AssetController.h"

#include "platform/gpu/AssetManager.h"

namespace ormelin {

void AssetController::init()
{
    manager = std::make_shared<gpu::AssetManager>();
}

void AssetController::loadDefaultAssets(Callback<> onLoaded, int scaleFactor)
{
    manager->enqueue(fmt::format("assets/{}x", scaleFactor), scaleFactor);
    manager->enqueue("assets/fonts");
    manager->loadQueue({this, [onLoaded](double ratio) {
                            if (ratio == 1) {
                                onLoaded();
                            }
                        }});
}

} // namespace ormelin
