#include "ormelin/file/AssetController.h"

#include "platform/gpu/AssetManager.h"

namespace ormelin {

void AssetController::init()
{
    manager = std::make_shared<gpu::AssetManager>();
}

void AssetController::loadDefaultAssets(Callback<> onLoaded)
{
    // The result window's pictures are decoded when a level ends (ResultPictures).
    manager->enqueue("assets/fonts");
    manager->loadQueue({this, [onLoaded = std::move(onLoaded)](double ratio) {
                            if (ratio == 1) {
                                onLoaded();
                            }
                        }});
}

} // namespace ormelin
