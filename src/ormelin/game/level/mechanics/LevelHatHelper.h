#pragma once

#include "ormelin/game/level/rules/Board.h"

namespace ormelin {

// A hat falls down its column, to rest on the first box or to drop into the first hole.
struct LevelHatHelper {
    struct Landing {
        int row = 0;
        bool isInHole = false;
    };

    // Where a hat goes once it is in a hole.
    static constexpr Cell GONE{-9, -1};

    // Lets every hat of the current level view fall; without one it does nothing.
    static void verifyHats();

    static Landing findLanding(const Board& board, Cell hat);
};

} // namespace ormelin
