#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

// The player's friends.
class FriendsModel {
public:
    std::vector<std::shared_ptr<class FriendModel>> getNonPlayingFriends(int /*amount*/) const { return {}; }

    std::vector<std::shared_ptr<FriendModel>> getFriendsByLevelID(std::string_view /*levelId*/) const { return {}; }
    std::string getNameByFacebookID(std::string_view /*facebookId*/) const { return ""; }

    int total = 0;
    int playing = 0;
    int gifts = 0;
};

} // namespace ormelin
