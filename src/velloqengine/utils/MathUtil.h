#pragma once

#include "velloqengine/Prelude.h"

#include <numbers>

namespace velloqengine {

struct MathUtil {
    static constexpr double RADIANS = std::numbers::pi / 180;
    static constexpr double DEGREES = 180 / std::numbers::pi;

    static constexpr double d2r(double degrees) { return degrees * RADIANS; }
    static constexpr double r2d(double radians) { return radians * DEGREES; }

    // Of the value as a 32-bit integer, so the fraction is lost.
    static int abs(double value);

    // The direction from p2 towards p1, in radians.
    static double getAngleBetweenPoints(Point p1, Point p2);
    static double getDistanceBetweenPoints(Point p1, Point p2) { return (p1 - p2).length(); }
};

} // namespace velloqengine
