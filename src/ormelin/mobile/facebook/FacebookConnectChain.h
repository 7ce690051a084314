#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

// What follows a log-in that the player asked for: the game server takes the token and the device's progress, and
// the account's friends, gifts and profile replace the guest's. An account's first connect brings it the guest's gold
// and a prize.
class FacebookConnectChain : public Owner {
public:
    // The callback runs once. After false the game is as it was.
    FacebookConnectChain(std::string source, int level, Callback<bool> onEnded);

    void start();

private:
    void onTokenSaved(const Value& reply);
    void updateFriends();
    void onFriendsUpdated(const Value& reply);
    void onUnlockRequests(const Value& reply);
    void onGifts(const Value& reply);
    void onPlayerData(const Value& reply);
    void welcomeAccount() const;

    std::string source_;
    int level_;
    Callback<bool> onEnded_;
    int guestCoins_;
    bool wasSignedIn_;
};

} // namespace ormelin
