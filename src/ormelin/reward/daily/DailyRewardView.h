#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

// The window of the daily prize.
class DailyRewardView {
public:
    static void create(int /*day*/) { viewed = true; }

    // One has been opened in this run.
    static inline bool viewed = false;
};

} // namespace ormelin
