#pragma once

#include <string_view>

namespace ormelin {

// The ids of the main screens.
struct Screen {
    static constexpr std::string_view MAP = "map";
    static constexpr std::string_view GAME = "game";
};

} // namespace ormelin
