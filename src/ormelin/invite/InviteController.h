#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

// Offers to invite friends or to send them lives.
class InviteController : public Singleton<InviteController> {
public:
    using Singleton::Singleton;

    bool hasFriendsToShow() const { return false; }
    void loadAndShowInvite(bool /*forceShow*/ = false, bool /*invites*/ = false, bool /*dontShowFriends*/ = false,
                           bool /*sendsEnergy*/ = false)
    {
    }

    bool forcedInvite = false;
    bool forceInvite = false;
    bool forceSendEnergy = false;
};

} // namespace ormelin
