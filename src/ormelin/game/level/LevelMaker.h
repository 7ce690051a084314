#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

struct LevelMaker {
    static inline double UI_SCALE_PCT = 1;
};

} // namespace ormelin
