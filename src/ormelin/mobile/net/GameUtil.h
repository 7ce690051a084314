#pragma once

#include <string>

namespace ormelin {

// What the game tells its server about itself.
struct GameUtil {
    static void init(std::string baseAddress) { rootUrl = std::move(baseAddress); }

    static inline std::string platform = "FACEBOOK";
    static inline std::string rootUrl;

    // The edition: senders are known by their social ids; by a portal's.
    static inline bool isFacebook = true;
    static inline bool isVavE = false;

    static inline bool inviteOpen = false;
    static inline bool inboxOpen = false;
    static inline bool dailyRewardOpen = false;
};

} // namespace ormelin
