#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

struct MobileLevelData {
    static inline double PIECE_SCALE = 1;
};

} // namespace ormelin
