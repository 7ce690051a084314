#pragma once

#include "ormelin/Prelude.h"
#include "velloqengine/display/Displays.h"

namespace ormelin {

struct LevelGoalModel;

// Sets up an mcLevelGoalIcon.
struct GoalIcon {
    // A words goal shows the length that the level asks for, and a letters goal its letter, where they have one.
    static void show(vec::Clip& icon, const LevelGoalModel& goal, int wordSize, bool showsLetter = true);
};

} // namespace ormelin
