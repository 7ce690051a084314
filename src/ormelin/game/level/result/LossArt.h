#pragma once

#include "ormelin/Prelude.h"
#include "velloqengine/display/Displays.h"

namespace ormelin {

class LevelModel;

// The inside of the result window after a loss, all but its booster slots.
struct LossArt {
    // The boss who has won, or else a badge for each goal that was missed.
    static ClipPtr create(const LevelModel& level);
};

} // namespace ormelin
