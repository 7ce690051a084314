#pragma once

#include "ormelin/game/level/rules/Board.h"

#include <optional>

namespace ormelin {

// A moss of several layers grows again elsewhere when it is hit.
struct LevelMossUtil {
    // Puts a moss of that many layers near the tiles of the current level view; without one it does nothing.
    // On a board with no room for it, the moss counts as cleared.
    static void addNewMoss(LevelModel& level, int layers);

    // Preferably an open cell beside a tile, which no word has to run through; else any free one.
    static std::optional<Cell> findCell(const Board& board);
};

} // namespace ormelin
