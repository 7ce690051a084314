#pragma once

#include "ormelin/Prelude.h"
#include "velloqengine/display/Displays.h"

namespace ormelin {

class LevelModel;

// The art of the level detail, all but its booster slots and the ranking.
struct LevelDetailArt {
    static ClipPtr create(const LevelModel& level);

    // Reads the art of the window and of its ranking once, so that the tap that opens it does not.
    static void read();
};

} // namespace ormelin
