#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

// Counts towards the achievements of the games service.
class AchievementsController : public Singleton<AchievementsController> {
public:
    using Singleton::Singleton;

    void addPlays(int /*amount*/) {}
    void addDefeatedOwl() {}
    void addDestroyedBoxes(int /*amount*/) {}
};

} // namespace ormelin
