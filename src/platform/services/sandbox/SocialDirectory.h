#pragma once

#include "platform/core/Callback.h"
#include <string>
#include <vector>

namespace platform {

// The social sandbox's people, as the stand-in server lists them.
struct SocialDirectory {
    struct User {
        std::string id;
        std::string name;
        std::string token;
        bool isPlaying = false;
        std::vector<std::string> friends;
    };

    // The callback gets an empty directory when the server cannot be reached.
    static void fetch(Callback<const SocialDirectory&> callback);

    // Null for a stranger.
    const User* find(std::string_view id) const;

    std::vector<User> users;
};

} // namespace platform
