#pragma once

#include "ormelin/Prelude.h"
#include "velloqengine/display/Displays.h"

namespace ormelin {

// The section's picture behind the board.
struct MobileLevelBackGround {
    // Directly above the picture; without one, nowhere.
    static void addImageOverBG(const GpuPtr& /*image*/) {}
};

} // namespace ormelin
