#pragma once

#include "ormelin/game/level/goal/LevelGoalType.h"
#include "ormelin/game/level/model/Cell.h"
#include "velloqengine/display/Displays.h"

namespace ormelin {

// What lies on a cell beneath the tiles: a moss or a rocket tile.
struct LevelObstacleModel {
    bool isRocket() const { return type == LevelGoalType::FIREWORKS; }

    Cell grid;

    // LevelGoalType::MOSS or FIREWORKS.
    std::string type;

    // The layers of a moss; 0 behaves as 1.
    int level = 1;

    // Its image on the board, from one frame after the level is built.
    ImagePtr other = nullptr;

    // A rocket is on its way to it, or it is being removed.
    bool isGonnaBeDestroyed = false;
    bool destroyed = false;
};

using ObstaclePtr = std::shared_ptr<LevelObstacleModel>;
using Obstacles = std::vector<ObstaclePtr>;

} // namespace ormelin
