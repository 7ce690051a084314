#pragma once

#include "platform/core/Random.h"

namespace ormelin {

struct RandomUtil {
    // True with probability 1 - pct.
    static bool chance(double pct = 0.5) { return platform::Random::shared().real() > pct; }
};

} // namespace ormelin
