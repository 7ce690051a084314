#pragma once

#include "ormelin/Prelude.h"
#include "platform/gpu/Sprite.h"
#include "velloqengine/display/Displays.h"

namespace ormelin {

// The root of the GPU tree and its two layers, which stay for the whole run.
struct GpuGlobal {
    static inline SpritePtr GAME;

    // The screens, and most dimmers.
    static inline SpritePtr CONTAINER;

    // The top bar, windows, and effects that cover the screens.
    static inline SpritePtr FRONT;
};

} // namespace ormelin
