#pragma once

#include "ormelin/Prelude.h"
#include "platform/core/Geometry.h"

#include <string>

namespace ormelin {

// The word of praise that flies through the screen after a move of many tiles.
struct MobileLevelCompliment {
    static constexpr int FEWEST_TILES = 5;

    static void create(Point center, int amount, double delay = 0);
    static std::string getTextByAmount(int amount);
};

} // namespace ormelin
