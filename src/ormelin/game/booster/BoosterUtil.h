#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

// Paying for boosters, at a slot or at Play.
struct BoosterUtil {
    // The gold log gets "Booster_" and the label, under the level last started.
    static void charge(int gold, std::string_view label);
    // Puts up the missing-gold banner in a moment, when the store has opened.
    static void warnOfMissingGold(int cost);
};

} // namespace ormelin
