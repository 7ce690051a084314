#pragma once

#include "ormelin/Prelude.h"
#include "velloqengine/display/Displays.h"

namespace ormelin {

struct ChildrenUtil {
    // Shifts the children so that the leftmost, or topmost, stands at 0; but by no more than 999.
    static void setToZero(gpu::Sprite& container, bool shiftsX, bool shiftsY);
};

} // namespace ormelin
