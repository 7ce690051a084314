#pragma once

#include "ormelin/Prelude.h"
#include "velloqengine/display/Displays.h"

namespace ormelin {

// The black sheet over the whole stage behind a window. It takes the touches aimed at what lies beneath it.
class Dimmer : public Owner {
public:
    static constexpr double USUAL_DARKNESS = 0.4;
    static constexpr double FADE_IN_SECONDS = 0.5;
    static constexpr double FADE_OUT_SECONDS = 0.4;

    // On top of the layer, at its full darkness.
    static std::shared_ptr<Dimmer> create(const SpritePtr& layer, double darkness = USUAL_DARKNESS);

    Dimmer(const SpritePtr& layer, double darkness);

    // From clear with a quintic ease-out; from where it is with a quintic ease-in.
    void fadeIn(double seconds = FADE_IN_SECONDS, double delay = 0);
    void fadeOut(double seconds = FADE_OUT_SECONDS);
    void destroy();

    // For other fades, restacking and touches. Its alpha runs from 0 to 1, whatever the darkness.
    const SpritePtr sheet;
};

} // namespace ormelin
