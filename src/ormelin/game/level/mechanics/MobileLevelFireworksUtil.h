#pragma once

#include "ormelin/Prelude.h"
#include "velloqengine/display/Displays.h"

namespace ormelin {

// Launches rockets.
struct MobileLevelFireworksUtil {
    // Launches one from the image of a rocket tile that was hit. However it ends, also without a level view or an
    // image, LevelFireworksUtil::isActive is cleared.
    static void activate(const ImagePtr& asset);

    // Rasterises the rocket ahead of its first launch.
    static void createFireworksTextures();
};

} // namespace ormelin
