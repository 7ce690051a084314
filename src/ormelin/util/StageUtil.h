#pragma once

#include "ormelin/Prelude.h"
#include "velloqengine/display/Displays.h"

namespace ormelin {

// The vector stage, the size that every view is laid out for, and centring within that.
struct StageUtil {
    static inline ContainerPtr STAGE;
    static inline int STAGE_WIDTH = 0;
    static inline int STAGE_HEIGHT = 0;

    // Takes the host's stage and its size, and clears the margins.
    static void init();
    static void addBoundary(int top, int bottom = 0, int left = 0, int right = 0);

    // In whole pixels, for an object that starts at its origin.
    static int getCenterX(const vec::DisplayObject& object);
    static int getCenterY(const vec::DisplayObject& object);
    static void centerX(vec::DisplayObject& object);
    static void centerY(vec::DisplayObject& object);
    static void centerXY(vec::DisplayObject& object);
};

} // namespace ormelin
