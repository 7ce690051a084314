#pragma once

#include "ormelin/friend/FriendCard.h"
#include "ormelin/friend/FriendModel.h"

namespace ormelin {

// One friend in the invite window, with a box that starts ticked.
class InviteItemView : public FriendCard {
public:
    // The frames of a tick box.
    static constexpr int TICKED = 1;
    static constexpr int CLEAR = 2;

    InviteItemView(FriendPtr shownFriend, const SpritePtr& list, Point place);

    bool isTicked() const;
    void setTicked(bool ticked);

    const FriendPtr friendModel;

private:
    ClipPtr check_;
};

} // namespace ormelin
