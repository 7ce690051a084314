#pragma once

#include "ormelin/friend/FriendCard.h"
#include "ormelin/friend/FriendModel.h"

namespace ormelin {

class HeartObject;
struct RankingItemModel;

// One tile of the ranking strip.
class RankingItemView : public FriendCard {
public:
    // The player's own row has no friend behind it.
    RankingItemView(const RankingItemModel& row, int position, const FriendPtr& shownFriend, const SpritePtr& strip,
                    Point place);

private:
    std::shared_ptr<HeartObject> heart_;
};

} // namespace ormelin
