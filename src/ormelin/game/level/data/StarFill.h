#pragma once

#include <array>
#include <span>

namespace ormelin {

// How full the star bar is, from 0 for empty to 1 for full, and the stars that this earns.
struct StarFill {
    static constexpr int STARS = 3;

    // The fills at which the stars are earned.
    static constexpr std::array<double, STARS> MARKS{0.5, 0.7, 0.9};

    // Each threshold's points give exactly its mark. A band is measured from 0 points, not from the threshold
    // below it, so the fill jumps as a threshold is passed.
    static double ofPoints(int points, std::span<const int> thresholds);

    // The share of the boss's points; it may exceed 1.
    static double ofBoss(int points, int goal);

    static int starsAt(double fill);
};

} // namespace ormelin
