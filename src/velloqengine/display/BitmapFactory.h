#pragma once

#include "platform/core/Bitmap.h"
#include "velloqengine/display/Displays.h"

namespace velloqengine {

struct DrawingOptions {
    Matrix matrix;
    bool transparent = true;

    // Premultiplied 0xAARRGGBB.
    uint32_t fillColor = 0;
};

// Turns vector art into bitmaps. An object is drawn in its own space, so a scale must be in the matrix.
struct BitmapFactory {
    // Only the size of the rectangle counts, cut to whole pixels; without one, the size that the object shows.
    // Throws std::length_error when no bitmap can have that size.
    static std::shared_ptr<Bitmap> getBitmapData(const vec::DisplayObject& display, const DrawingOptions& options = {},
                                                 std::optional<Rect> size = {});

    // A picture of the object's size, however it is scaled inside it.
    static VectorPtr getBitmap(const vec::DisplayObject& display) { return getScaledBitmap(display, 1); }
    static VectorPtr getScaledBitmap(const vec::DisplayObject& display, double scale);
};

} // namespace velloqengine
