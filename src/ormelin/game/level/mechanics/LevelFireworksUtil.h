#pragma once

#include "ormelin/game/level/model/LevelObstacleModel.h"
#include "ormelin/game/level/rules/Board.h"

namespace ormelin {

// The choice of a rocket's target.
struct LevelFireworksUtil {
    // A rocket is under way, so bombs and the loss wait. There is one flag for all: the first to land clears it.
    static inline bool isActive = false;
    static void setActiveToFalse() { isActive = false; }

    // Rockets go for mosses where the first goal is to clear them, and else for boxes.
    static bool aimsAtMoss(const LevelModel& level);

    // A live moss that no rocket is flying to. The draws are bounded, so it may miss one.
    static ObstaclePtr getRandomObstacle(const Obstacles& obstacles);

    // A box that has landed and that no rocket is flying to; null when there is none.
    static PieceModel* getRandomBox(const Board& board);
};

} // namespace ormelin
