#pragma once

#include "ormelin/game/level/model/LevelObstacleModel.h"

namespace ormelin {

// The board of a level file: its cell codes by row, and the obstacles that they name.
struct LevelLayout {
    // Throws FormatError for rows that make no board.
    static LevelLayout read(const List& rows);

    int width = 0;
    std::vector<std::vector<std::string>> codes;
    std::vector<LevelObstacleModel> obstacles;
};

} // namespace ormelin
