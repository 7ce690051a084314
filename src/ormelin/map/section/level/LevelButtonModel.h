#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

class LevelModel;

// A level's entry in its section's file.
struct LevelButtonModel {
    std::string levelID;
    int number = 0;

    // On the section's picture, in art units.
    Point point;

    // Null until the level list holds the level.
    std::shared_ptr<LevelModel> levelModel;
};

} // namespace ormelin
