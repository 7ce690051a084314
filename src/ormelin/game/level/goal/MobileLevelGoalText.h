#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

// A progress text that rises from the board and fades.
struct MobileLevelGoalText {
    // It appears a moment later, centred on a point of the board's sprite, if a level is on screen by then.
    static void create(Point location, const std::string& label, Color color);
};

} // namespace ormelin
