#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

// Counts an experienced player's feats on the device, and unlocks the games service's achievements for them.
class AchievementsController : public Singleton<AchievementsController> {
public:
    using Singleton::Singleton;

    void addPlays(int amount);
    void addDefeatedOwl();
    void addDestroyedBoxes(int amount);
    void addLivesSent(int amount);
    void addInvites(int amount);
};

} // namespace ormelin
