#pragma once

#include "ormelin/Prelude.h"
#include "velloqengine/display/Displays.h"

namespace ormelin {

// The art of the short texts that rise from the board.
struct FloatingText {
    // The clip with the text in its $value, and just wide enough for it.
    static ClipPtr createArt(std::string_view clipName, std::string_view value, Color color);
};

} // namespace ormelin
