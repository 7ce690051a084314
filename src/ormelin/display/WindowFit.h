#pragma once

#include "ormelin/Prelude.h"
#include "velloqengine/display/Displays.h"

namespace ormelin {

// Keeps a window clear of the top bar on a screen too short for both. A window that reaches up into the bar's band
// is centred below it instead, and shrinks if it would not fit there; any other window stays where it is.
class WindowFit {
public:
    // For a window that starts at its origin, once it is placed. Without a height, the window's own is taken.
    static void place(gpu::DisplayObject& window, std::optional<double> height = {});
};

} // namespace ormelin
