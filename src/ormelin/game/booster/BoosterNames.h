#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

struct BoosterNames {
    static constexpr std::string_view LIST[] = {"extra_ilusion", "extra_moves",      "extra_joker",
                                                "extra_time",    "extra_bomb_moves", "extra_fireworks"};
};

} // namespace ormelin
