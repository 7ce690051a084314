#include "ormelin/file/AssetController.h"

#include "ormelin/data/LevelData.h"
#include "platform/gpu/AssetManager.h"

namespace ormelin {

namespace {

// The pictures are drawn to be sharp on a screen 1080 pixels wide, and measure in the units of one 480 wide.
constexpr double PIXELS_PER_UNIT = 1080.0 / 480;

} // namespace

void AssetController::init()
{
    manager = std::make_shared<gpu::AssetManager>();
}

void AssetController::loadDefaultAssets(Callback<> onLoaded, int scaleFactor)
{
    // A smaller screen keeps them at half their size.
    manager->enqueue(fmt::format("assets/{}x", scaleFactor), scaleFactor * PIXELS_PER_UNIT, LevelData::SCALE);
    manager->enqueue("assets/fonts");
    manager->loadQueue({this, [onLoaded = std::move(onLoaded)](double ratio) {
                            if (ratio == 1) {
                                onLoaded();
                            }
                        }});
}

} // namespace ormelin
