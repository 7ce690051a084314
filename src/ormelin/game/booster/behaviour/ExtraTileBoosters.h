#pragma once

#include "ormelin/game/booster/behaviour/BasicBooster.h"

namespace ormelin {

// Runs the trick twice, for two blanks. Neither gold nor the power's units are touched.
class ExtraJokerBooster : public BasicBooster {
public:
    void execute(const BoosterTarget& target) override;
};

// The same with the wand, for two illusion blanks.
class ExtraIlusionBooster : public BasicBooster {
public:
    void execute(const BoosterTarget& target) override;
};

} // namespace ormelin
