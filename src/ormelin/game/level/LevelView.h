#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

// The board and the hand of the level being played.
class LevelView : public Owner {
public:
    // After a win: turns the moves left into bonus tiles and scores them, then has the result shown.
    void checkExtraPlays();
};

} // namespace ormelin
