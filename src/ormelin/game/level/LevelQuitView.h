#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

// Asks whether to quit the level, or the game.
class LevelQuitView {
public:
    static void create(bool isQuitLevel);
};

} // namespace ormelin
