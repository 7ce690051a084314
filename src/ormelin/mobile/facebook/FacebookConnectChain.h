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

    // Keeps the guest's gold for the account, under the id of its change. To be called before the token is kept,
    // for from then on every start signs in.
    static void keepGuestGold();

    // The account's first connect is given the kept gold and a prize, once, whether by the chain or, after a kill, by
    // the next start; another account just drops the gold. Needs the account's profile.
    static void welcomeGuest();

    // For a start that signs in: the welcome of a chain that died, or whose connect went unanswered, if any.
    static void finishWelcome();

private:
    void onTokenSaved(const Value& reply);
    void updateFriends();
    void onFriendsUpdated(const Value& reply);
    void onUnlockRequests(const Value& reply);
    void onGifts(const Value& reply);
    void onPlayerData(const Value& reply);

    std::string source_;
    int level_;
    Callback<bool> onEnded_;
    bool wasSignedIn_;
};

} // namespace ormelin
