#pragma once

#include "ormelin/game/booster/behaviour/BasicBooster.h"

namespace ormelin {

// Puts three rocket tiles on the board.
class ExtraFireworksBooster : public BasicBooster {
public:
    void execute(const BoosterTarget& target) override;

    // Puts one on a free cell inside the current level's outer ring. With `isAnimated` it calls back when the rocket
    // of that index in a rain has landed. Where it finds no cell it does nothing, and does not call back.
    static void createFirework(bool isAnimated = false, int index = 0, Callback<> callback = {});
};

} // namespace ormelin
