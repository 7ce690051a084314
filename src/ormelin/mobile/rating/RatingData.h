#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

struct RatingData {
    static inline bool isRatingOpened = false;
};

} // namespace ormelin
