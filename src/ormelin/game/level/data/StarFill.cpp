/*
 * Turns points into the fill of the star bar, and a fill into a number of stars. With thresholds
 * of 100, 200 and 400, 100 points fill 0.5, 101 fill 0.601, 400 fill 0.9 and 401 fill 1.
 */
#include "ormelin/game/level/data/StarFill.h"

#include <algorithm>

#include <cmath>

namespace ormelin {

namespace {

constexpr double BAND = 0.2;

// Without it, 0.7 + 0.2 would fall just short of the third star.
double toFourDecimals(double fill)
{
    return std::round(fill * 10000) / 10000;
}

} // namespace

double StarFill::ofPoints(int points, std::span<const int> thresholds)
{
    if (points <= 0) {
        return 0;
    }
    if (points > thresholds[2]) {
        return 1;
    }
    for (int star = 1; star >= 0; --star) {
        if (points > thresholds[star]) {
            return toFourDecimals(MARKS[star] + BAND * points / thresholds[star + 1]);
        }
    }
    // Points are above 0 and at most thresholds[0] here, so the divisor cannot be zero.
    return toFourDecimals(MARKS[0] * points / thresholds[0]);
}

double StarFill::ofBoss(int points, int goal)
{
    return static_cast<double>(points) / std::max(goal, 1);
}

int StarFill::starsAt(double fill)
{
    return static_cast<int>(std::ranges::count_if(MARKS, [&](double mark) { return fill >= mark; }));
}

} // namespace ormelin
