#pragma once

#include "ormelin/Prelude.h"
#include "platform/gpu/Image.h"
#include "velloqengine/display/Displays.h"

namespace ormelin {

// Turns vector art into GPU images, by the rule of TextureUtil.
struct ImageUtil {
    using Smoothing = gpu::Smoothing;

    // For a display that already has the scale.
    static ImagePtr getImage(const vec::DisplayObject& display, double scale = 1,
                             Smoothing smoothing = Smoothing::trilinear);

    static ImagePtr getImageAndAplyScaleToDisplay(vec::DisplayObject& display, double scale = 1,
                                                  Smoothing smoothing = Smoothing::trilinear);
    static ImagePtr getImageWithTexture(TexturePtr texture, Smoothing smoothing = Smoothing::trilinear);
};

} // namespace ormelin
