#pragma once

#include "ormelin/Prelude.h"
#include "velloqengine/display/Displays.h"

namespace ormelin {

// The ready-made pictures of the result window.
struct ResultPictures {
    // Both throw std::out_of_range for a name that the assets lack.
    static TexturePtr texture(std::string_view name);
    static ImagePtr image(std::string_view name, double scale);
};

} // namespace ormelin
