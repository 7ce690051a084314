#pragma once

#include "ormelin/game/level/rules/Board.h"

#include <optional>

namespace ormelin {

class MobileLevelGridView;

// On some levels new tiles fall onto the board every few moves.
struct LevelRainHelper {
    // Drops tiles of the level's kind of rain on the current level view, and gives how many joined its board list.
    static int doRainPieces(int amount, Pieces& board, const LevelModel& level);

    // A random free cell away from letters and obstacles. The draws are bounded, so it may miss one.
    static std::optional<Cell> getValidPoint(const Board& board);

    // Makes a new tile one of the board's own.
    static void fixOnBoard(const PiecePtr& tile, Cell cell, MobileLevelGridView& grid);
};

} // namespace ormelin
