#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

// The pop-up that says what a level asks. It leaves by itself or at a tap, and its closing starts the level.
class LevelGoal {
public:
    // For the current level. It keeps itself alive.
    static void create();

    // No pop-up is open.
    static inline bool isNull = true;
};

} // namespace ormelin
