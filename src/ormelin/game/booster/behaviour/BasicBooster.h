#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

class LevelModel;
class MobileLevelDataView;

// The play of a level on which boosters act.
struct BoosterTarget {
    std::shared_ptr<LevelModel> level;
    std::weak_ptr<MobileLevelDataView> hud;
    // Owns the delayed steps, which so end with the play.
    const Owner* play;
};

// A booster's effect as the level starts. By itself it is that of a booster which has none then.
class BasicBooster {
public:
    virtual ~BasicBooster() = default;
    virtual void execute(const BoosterTarget& /*target*/) {}
};

} // namespace ormelin
