#pragma once

#include "platform/core/Bitmap.h"
#include "platform/core/Geometry.h"

#include <SDL.h>

namespace platform {

// The part of a picture that is opaque through, in shares of its width and height, with the share of one of its
// pixels, which sampling may reach past the part's edges. A quad of it paints over whatever lies under that part.
struct OpaqueCore {
    Rect part;
    Point pixel;

    // Found from the picture's middle row: the longest run of opaque pixels in it, and the rows above and below that
    // are opaque along the whole run.
    static OpaqueCore of(const Bitmap& picture);

    // Of a fill, which has no pixels to sample.
    static OpaqueCore whole() { return {{0, 0, 1, 1}, {}}; }

    bool isWhole() const { return part == Rect{0, 0, 1, 1}; }

    // The pixels that a quad with these corners paints whole with the core, within its clip: none unless the quad
    // lies upright.
    SDL_Rect paintedBy(const SDL_Vertex (&corners)[4], const SDL_Rect& clip) const;
};

} // namespace platform
