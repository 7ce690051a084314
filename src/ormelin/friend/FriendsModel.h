#pragma once

#include "ormelin/friend/FriendModel.h"

namespace ormelin {

// The player's friends: those who play and those who can be invited, each in the server's order.
class FriendsModel {
public:
    static constexpr int UNKNOWN = -1;
    static constexpr int ALL = -1;

    // Appends friends who play.
    void deserialize(const List& friends);

    // Without a picture's address, the public one is taken.
    void addNonPlayerFriend(std::string name, std::string facebookId, std::string picture = "");

    // From the server's answers to the friends' count and to the sent gifts. None changes nothing.
    void readCounts(const Value& reply);
    void readSentGifts(const Value& reply);

    bool hasRealFriends() const { return !vFriend.empty(); }
    const FriendList& getNonPlayerFriends() const { return nonPlayers_; }

    // Friends who can get a life, first those who have been away for longer than the given days. The others, and
    // those who do not play, can fill up a list of limited length.
    FriendList getInactiveFriends(int daysToBeInactive, int amountOfFriends = ALL,
                                  bool useNormalFriendsToFinishList = false,
                                  bool useNonPlayerFriendsToFinishList = false) const;

    // Those among the first `amount` who have not been invited yet.
    FriendList getNonPlayingFriends(int amount) const;

    static bool hasFriendOnList(std::string_view facebookId, const FriendList& friends);

    // These look among the friends who play, and give null or nothing for a stranger.
    FriendList getFriendsByLevelID(std::string_view levelId) const;
    FriendPtr getFriendByID(std::string_view id) const;
    FriendPtr getFriendByFacebookID(std::string_view facebookId) const;
    FriendPtr getFriendByPlatformID(std::string_view platformId) const;
    FriendPtr getFriendByIndex(size_t index) const { return index < vFriend.size() ? vFriend[index] : nullptr; }
    std::string getNameByFacebookID(std::string_view facebookId) const;

    // The numbers of all friends, of those who play, and of the lives and requests sent.
    int total = UNKNOWN;
    int playing = UNKNOWN;
    int gifts = UNKNOWN;

    FriendList vFriend;

private:
    FriendList nonPlayers_;
};

} // namespace ormelin
