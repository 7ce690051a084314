#pragma once

#include "ormelin/game/level/piece/PieceModel.h"

namespace ormelin {

class LevelModel;
class MobileLevelGridView;

// Ninja letters: extra tiles of the board that jump to another cell after every turn.
struct LevelNinjaUtil {
    static void create(Pieces& board, const LevelModel& level, MobileLevelGridView& grid);
    static void move(const Pieces& board, const LevelModel& level);
};

} // namespace ormelin
