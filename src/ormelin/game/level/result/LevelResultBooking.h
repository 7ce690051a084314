#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

class LevelModel;

// Enters a finished level in the profile, and reports it to the server and the trackers.
struct LevelResultBooking {
    // A win keeps the best score, gives the life back, and pays for the stars that the player did not hold before.
    // A loss leaves the level's records as they were before the play.
    static void book(LevelModel& level);
};

} // namespace ormelin
