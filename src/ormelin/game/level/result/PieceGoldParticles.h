#pragma once

#include "ormelin/Prelude.h"
#include "velloqengine/display/Displays.h"

namespace ormelin {

// A burst of small stars. They come from the pool, and go back to it by themselves.
struct PieceGoldParticles {
    // From the middle of the target, in its parent. A target without a parent is ignored.
    static void createExplosionParticles(const gpu::DisplayObject& target, double sizeFactor = 1);
};

} // namespace ormelin
