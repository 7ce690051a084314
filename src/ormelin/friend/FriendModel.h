#pragma once

#include "ormelin/gift/FriendGiftsModel.h"

namespace ormelin {

// A friend: one who plays, or one who can be invited.
class FriendModel {
public:
    void deserialize(const Value& data);

    // Whether a life, or to one who does not play an invite, can still go out.
    bool canSendHeart() const;
    void markHeartAsSent() { avoidSendingHeart = true; }

    // On the game server; empty for one who does not play.
    std::string id;
    std::string name;
    std::optional<Date> lastLogin;
    std::string pic;

    // The highest level.
    std::string levelID;

    bool avoidSendingHeart = false;
    std::string facebookId;
    std::string platformId;

    // What the player has sent to this friend.
    FriendGiftsModel giftsModel;

    bool nonPlayer = false;

    // An invite has gone out from a heart; an invite, or a life, from the invite window.
    bool nonPlayerInviteSent = false;
    bool inviteSent = false;
    bool requestSent = false;
};

using FriendPtr = std::shared_ptr<FriendModel>;
using FriendList = std::vector<FriendPtr>;

} // namespace ormelin
