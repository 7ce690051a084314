#pragma once

#include "ormelin/Prelude.h"
#include "platform/core/Bitmap.h"
#include "velloqengine/display/Displays.h"

namespace ormelin {

// Turns vector art into textures. A raster has the size that the display shows, and the display's own content is
// drawn into it from its origin at `scale`; so a caller first gives the display that scale. All throw
// std::length_error for a size that the GPU refuses.
struct TextureUtil {
    static TexturePtr getTextureWithScale(const vec::DisplayObject& display, double scale = 1);

    // w and h are the fractions of the display's size that the raster gets.
    static std::shared_ptr<Bitmap> getBitmapDataWithScale(const vec::DisplayObject& display, double scale = 1,
                                                          double w = 1, double h = 1);

    // Here the scale is the texture's: pixels to a stage point.
    static TexturePtr getTextureWithScaleAndBitmapData(std::shared_ptr<const Bitmap> bitmap, double scale = 1);

    // These two scale the display themselves. The clip is left on its last frame.
    static TexturePtr getTextureAndApplyScale(vec::DisplayObject& display, double scale);
    static std::vector<TexturePtr> getTexturesFromMC(vec::Clip& clip, double scale);
};

} // namespace ormelin
