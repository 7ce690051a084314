#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

// One level.
class LevelModel {
public:
    int maxStars() const;
};

} // namespace ormelin
