/*
 * Reads one gift from a server record. The friend's name and the level id are not taken from the
 * record and stay empty here.
 */
#include "ormelin/gift/FriendGiftModel.h"

#include "ormelin/data/user/UserDataController.h"

namespace ormelin {

FriendGiftModel FriendGiftModel::deserialize(const Value& record)
{
    FriendGiftModel gift{.type = record["gift_id"].toText(),
                         .requestID = record["id"].toText(),
                         .facebookID = record["facebook_id"].toText()};
    if (const auto& profile = UserDataController::getInstance().model) {
        gift.date = profile->sessionStartedAt;
    }
    return gift;
}

} // namespace ormelin
