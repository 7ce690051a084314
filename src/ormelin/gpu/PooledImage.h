#pragma once

#include "ormelin/Prelude.h"
#include "velloqengine/display/Displays.h"

namespace ormelin {

// A passing decoration: an image on loan from the pool, of a texture that is made once for its key.
struct PooledImage {
    static PooledImage take(std::string key, const std::function<TexturePtr()>& draw);

    // Opaque, untouchable, and on whole pixels.
    void showCentered(gpu::Sprite& parent, Point center) const;
    void giveBack() const;

    std::string key;
    ImagePtr image;
};

} // namespace ormelin
