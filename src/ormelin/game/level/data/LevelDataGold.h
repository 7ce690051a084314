#pragma once

#include "ormelin/Prelude.h"
#include "velloqengine/display/Displays.h"

namespace ormelin {

// Flies a gold bar to the top bar from the thing that earned it, while the amount rises there. It credits nothing.
struct LevelDataGold {
    // Above every GPU window.
    static void createGold(const vec::DisplayObject& source, int amount);

    // On the front layer. Null is ignored.
    static void createGoldGpu(const GpuPtr& source, int amount);
};

} // namespace ormelin
