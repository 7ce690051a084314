#pragma once

#include "ormelin/Prelude.h"
#include "velloqengine/display/Displays.h"

namespace platform::gpu {
class MovieClip;
}

namespace ormelin {

struct MobileTutorialAnimationUtil {
    // Slides a panel in from the right. Its mascot then greets, and blinks for as long as it is on screen.
    static void start(const SpritePtr& container, const std::shared_ptr<gpu::MovieClip>& mascot);
};

} // namespace ormelin
