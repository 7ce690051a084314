#pragma once

#include "ormelin/data/user/UserDataController.h"

namespace ormelin {

// The level screen opens up as the player gets on. Each of these is the highest level from which a thing is there,
// whichever level is being played.
struct Unlocks {
    // The goal pop-up, the zoom, and moves that no lesson dictates.
    static constexpr int FREE_PLAY = 2;
    static constexpr int BONUS_STACK = 3;
    static constexpr int BLANKS = 4;
    // The Change button and the idle arrow, in place of the arrow that reminds of Play.
    static constexpr int CHANGE = 5;
    // A large board starts zoomed out.
    static constexpr int WHOLE_BOARD = 5;

    // Up to here every move is reported to the analytics.
    static constexpr int LAST_TRACKED_LEVEL = 6;

    static int highestLevel() { return UserDataController::profile().maxLevel(); }
    static bool has(int feature) { return highestLevel() >= feature; }
};

} // namespace ormelin
