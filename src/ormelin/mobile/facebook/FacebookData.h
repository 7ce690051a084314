#pragma once

#include <string_view>

namespace ormelin {

struct FacebookData {
    // The gold for an account's first connect.
    static constexpr int CONNECT_REWARD = 100;
};

// The kinds of post, as the share metric names them.
struct Share {
    static constexpr std::string_view LEVEL_ENDED_STARS = "level_ended_stars";
    static constexpr std::string_view UNLOCK_THANK_YOU = "unlock_thank_you";
    static constexpr std::string_view USER_RANKING_PASS = "user_ranking_pass";
    static constexpr std::string_view USER_LEVEL_PASS = "user_level_pass";
};

} // namespace ormelin
