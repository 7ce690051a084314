/*
 * Holds one set of text flags for the process and answers questions about it. Flags enter through
 * addState and nothing takes one out, so a flag lasts for the run.
 */
#pragma once

#include "ormelin/Prelude.h"

#include <set>

namespace ormelin {

// Flags of a special run. The game itself sets none.
struct GameState {
    static constexpr std::string_view LOCAL_TEST = "local_test";
    static constexpr std::string_view DEVELOPMENT_RUN = "development_run";
    static constexpr std::string_view VALID_WORDS_TEST = "isvalidwords_test";
    static constexpr std::string_view PURCHASE_ENABLED = "is_purchase_enabled";
    static constexpr std::string_view REPLAY = "gameplay_replay";
    static constexpr std::string_view PUBLISH = "publish_test";
    static constexpr std::string_view ERROR_DEBUG = "error_debug";

    static void addState(std::string_view flag);
    static bool hasState(std::string_view flag) { return flags_.contains(flag); }
    static bool isLocalTest() { return hasState(LOCAL_TEST); }
    // Like a local test, a replay keeps UserDataController from saving gold and lives to the
    // server.
    static bool isReplay() { return hasState(REPLAY); }
    static bool isPurchaseEnabled() { return hasState(PURCHASE_ENABLED); }

private:
    // The transparent std::less<> lets a string_view be looked up without building a std::string.
    static inline std::set<std::string, std::less<>> flags_;
};

} // namespace ormelin
