#pragma once

#include "ormelin/friend/FriendModel.h"

namespace ormelin {

// What the invite window offers: friends to invite, or friends to send a life.
struct InviteModel {
    FriendList vEntries;
    bool isInvite = true;
};

} // namespace ormelin
