/*
 * Fixes what each chest holds, as names that ChestEventView also uses as frame labels for the
 * icons.
 */
#pragma once

#include "ormelin/game/booster/BoosterNames.h"
#include "ormelin/game/power/PowerNames.h"

#include <array>
#include <vector>

namespace ormelin {

struct ChestRewardUtil {
    // Also the window's wrap-around for stepping and its frame offset for opened chests.
    static constexpr int CHESTS = 3;

    // One use of each, by the chest's index.
    static inline const std::array<std::vector<std::string_view>, CHESTS> REWARD{{
        {PowerNames::HINT, BoosterNames::EXTRA_JOKER},
        {PowerNames::TRICK, PowerNames::ILUSION, BoosterNames::EXTRA_MOVES},
        {PowerNames::HAMMER, PowerNames::BAG, BoosterNames::EXTRA_JOKER, BoosterNames::EXTRA_MOVES},
    }};
};

} // namespace ormelin
