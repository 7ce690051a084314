#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

// The kinds of value of the top bar.
struct UserInterfaceType {
    static constexpr std::string_view GOLD = "gold";
    static constexpr std::string_view HEART = "heart";
    static constexpr std::string_view THUNDER = "thunder";
    static constexpr std::string_view USER = "user";
    static constexpr std::string_view MEDIA = "media";
    static constexpr std::string_view STAR = "star";
};

} // namespace ormelin
