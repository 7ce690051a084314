#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

// The screen, measured once at start-up.
struct DeviceDisplayController {
    static void init();

    // In portrait: x is the smaller side.
    static inline Point deviceResolution;
    static inline double dpi = 0;

    // How much less the level's panel is shifted down.
    static inline int yAdd = 0;
};

} // namespace ormelin
