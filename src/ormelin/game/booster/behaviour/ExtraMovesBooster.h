#pragma once

#include "ormelin/game/booster/behaviour/BasicBooster.h"

namespace ormelin {

// Counts three more moves onto the level.
class ExtraMovesBooster : public BasicBooster {
public:
    void execute(const BoosterTarget& target) override;
};

} // namespace ormelin
