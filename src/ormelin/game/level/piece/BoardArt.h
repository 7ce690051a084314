#pragma once

#include "ormelin/Prelude.h"
#include "velloqengine/display/Displays.h"

namespace ormelin {

// Pictures for the board, from clips drawn for a cell of 64 units. They have their size at the board's scale 1 and
// are sharp when it is zoomed. Each clip is rasterised once in a run.
struct BoardArt {
    static constexpr double CELL_UNITS = 64;

    // A length of the art in board pixels.
    static double toPixels(double units);

    static ImagePtr image(std::string_view clipName);
    // Of all its frames; not yet on the animation clock.
    static std::shared_ptr<gpu::MovieClip> animation(std::string_view clipName, double framesPerSecond);
    // Rasterises the frames that animation() takes, so that it only takes them.
    static void drawAhead(std::string_view clipName);
};

} // namespace ormelin
