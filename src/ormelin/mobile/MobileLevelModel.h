#pragma once

#include "ormelin/game/level/LevelModel.h"

namespace ormelin {

// A level of the local profile: it writes the player's record to the device's store as it changes.
class MobileLevelModel : public LevelModel {
public:
    void setMaxStars(int stars) override;
    void refreshMaxPoints(int points) override;
    void setFriendsRequirementUnlocked(bool isUnlocked) override;
};

} // namespace ormelin
