#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

struct PowerNames {
    static constexpr std::string_view LIST[] = {"ilusion", "trick", "bag", "swap"};
};

} // namespace ormelin
