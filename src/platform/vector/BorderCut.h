#pragma once

#include "platform/core/Geometry.h"

#include <cairo.h>

#include <cstdint>
#include <optional>

namespace platform::vec {

// Art drawn on a ground of one colour, as a veil under a box or a transparent ground around a piece, can be kept as
// the pixels of its rectangle alone, with the colour of the ground laid around them as a single pixel repeated: a few
// hundred kilobytes for a veil over the screen rather than two megabytes. Laid over any target, at any alpha, it gives
// the pixels that the whole would.
struct BorderCut {
    // The colour of the ground: that of the corner, premultiplied.
    uint32_t border = 0;
    // The rectangle outside which every pixel has that colour; empty when all of them have it.
    Rect art;

    // The cut of premultiplied pixels, rows `stride` pixels apart, where it saves enough to be worth a copy.
    static std::optional<BorderCut> of(const uint32_t* pixels, int width, int height, int stride);

    // Lays the whole, `width` by `height` with its corner at that whole pixel of the target's space: `inner`, the
    // pixels of the art's rectangle (null when that is empty), and the border around them.
    void paint(cairo_t* cairo, double x, double y, int width, int height, cairo_surface_t* inner, double alpha) const;
};

} // namespace platform::vec
