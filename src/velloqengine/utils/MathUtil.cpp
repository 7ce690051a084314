/*
 * Takes magnitudes of numbers wrapped to 32 bits, and angles through atan2, which gives 0 for
 * coinciding points.
 */
#include "velloqengine/utils/MathUtil.h"

#include <cmath>

namespace velloqengine {

int MathUtil::abs(double value)
{
    // The narrowing cast wraps what fmod leaves: 4294967295 becomes -1, so the result is 1.
    const auto wrapped = static_cast<int32_t>(toInt64(std::fmod(value, 0x1p32)));
    return static_cast<int32_t>(std::abs(int64_t(wrapped)));
}

double MathUtil::getAngleBetweenPoints(Point p1, Point p2)
{
    return std::atan2(p1.y - p2.y, p1.x - p2.x);
}

} // namespace velloqengine
