#pragma once

#include "ormelin/Prelude.h"
#include "velloqengine/display/Displays.h"

namespace ormelin {

// The ready-made pictures of the result window. They are decoded when a level ends, while its banner shows, and let go
// of with the window, so that the map and the levels do not hold them.
struct ResultPictures {
    static void decodeAhead();
    static void release();

    // Both throw MissingArt for a name that the assets lack or whose picture cannot be read.
    static TexturePtr texture(std::string_view name);
    static ImagePtr image(std::string_view name, double scale);
};

} // namespace ormelin
