#pragma once

#include <array>

namespace ormelin {

// The gold that stars pay.
struct Coins {
    static constexpr std::array STAR_BONUS{7, 8, 15};

    // Of the star with that order, counted from 0.
    static constexpr int getStarBonusByOrder(int order)
    {
        return order >= 0 && order < int(STAR_BONUS.size()) ? STAR_BONUS[order] : 0;
    }

    static constexpr int getTotalStarBonusByAmount(int stars) { return getTotalStarBonusByAmountAndDif(stars, 0); }

    // Of the stars beyond those that are paid already.
    static constexpr int getTotalStarBonusByAmountAndDif(int stars, int paid)
    {
        int gold = 0;
        for (int order = paid; order < stars; ++order) {
            gold += getStarBonusByOrder(order);
        }
        return gold;
    }
};

} // namespace ormelin
