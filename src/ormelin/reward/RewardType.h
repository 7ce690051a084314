#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

struct RewardType {
    static constexpr int PLAYS = -1;
    static constexpr int GOLD = 1;
    static constexpr int LIFE = 2;
    static constexpr int EXPIRED = 9;
    static constexpr int USED = 10;
};

} // namespace ormelin
