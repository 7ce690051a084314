#pragma once

#include "ormelin/Prelude.h"
#include "velloqengine/display/BitmapFactory.h"

namespace ormelin {

// The raster scale of the art that is drawn at the device's density: the map and what stands on it.
struct BitmapDataUtil {
    static inline double SCALE = 1.2;

    // Draws at SCALE, once init() has run.
    static inline DrawingOptions bitmapDataObject;

    static void init();
    static DrawingOptions getScaledBitmapObject(double scale);

    // The size that the display shows, times the scale and the fractions w and h, rounded up.
    static Rect getRectangle(const vec::DisplayObject& display, double scale = SCALE, double w = 1, double h = 1,
                             double x = 0, double y = 0);
};

} // namespace ormelin
