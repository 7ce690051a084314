#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

class LevelModel;
struct LevelObstacleModel;

// Puts the pictures of a level's mosses and rocket tiles on the board, for one play.
class LevelMaker : public Owner {
public:
    // Scales of the level screen. Start-up sets UI_SCALE_PCT.
    static constexpr int SCALE = 47;
    static constexpr double SCALE_PCT = 1;
    static inline double UI_SCALE_PCT = 1;

    explicit LevelMaker(std::shared_ptr<LevelModel> level);

    // The pictures appear one frame later, when the level's view is registered.
    void createLevel();

    // Also returns the level to the obstacles of its layout.
    void destroy();

    // These give the obstacle its image on the board of the current level view; without one they do nothing.
    static void addMossImage(LevelObstacleModel& moss, bool fadeIn = false);
    static void addFireworksImage(LevelObstacleModel& rocketTile);

private:
    void addImages();

    std::shared_ptr<LevelModel> level_;
};

} // namespace ormelin
