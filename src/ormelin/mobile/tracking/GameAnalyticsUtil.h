#pragma once

#include <string_view>

namespace ormelin {

// The analytics relay's keys in the local store.
struct GameAnalyticsUtil {
    static constexpr std::string_view SESSION_ID = "gameanalytics_session_id";
    static constexpr std::string_view SESSION_NUM = "gameanalytics_session_num";
    static constexpr std::string_view SESSION_TIMESTAMP = "gameanalytics_session_timestamp";
    static constexpr std::string_view TRANSACTION_NUM = "gameanalytics_transaction_num";
    static constexpr std::string_view PENDING_SESSION = "gameanalytics_pending_session";

    // Followed by the level's name.
    static constexpr std::string_view ATTEMPTS_NUM = "gameanalytics_attempts_";
};

} // namespace ormelin
