#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

// Asks the player to rate the game.
class RatingController : public Singleton<RatingController> {
public:
    using Singleton::Singleton;

    void showRating() {}
};

} // namespace ormelin
