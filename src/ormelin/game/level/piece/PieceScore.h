#pragma once

#include "ormelin/Prelude.h"
#include "velloqengine/display/Displays.h"

namespace ormelin {

// The art of a floating score, which MobilePieceScore rasterises and moves.
struct PieceScore {
    // At scale 1, with the number in its middle.
    static ClipPtr createContent(int score, Color color);
};

} // namespace ormelin
