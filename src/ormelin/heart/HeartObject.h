#pragma once

#include "ormelin/friend/FriendModel.h"
#include "velloqengine/display/Displays.h"

namespace ormelin {

// The heart beside a friend's picture: one tap sends that friend a life, and spends the heart. Its owner shows the
// art as a GPU button, and passes the taps on to onClick().
class HeartObject : public Owner {
public:
    // The art has an active and a spent frame. The callback runs after a tap has been handled.
    HeartObject(ClipPtr content, FriendPtr model, Callback<> callback = {});

    bool isActive() const { return isActive_; }
    void highlight();
    void lowlight();

    void onClick();
    void markAsSent();

private:
    void sendInvite();
    void sendLife();

    ClipPtr content_;
    FriendPtr model_;
    Callback<> callback_;
    bool isActive_ = false;
};

} // namespace ormelin
