/*
 * Reads a friend from server data and decides whether a heart or an invite may still go to them.
 * The answer joins flags set during play with the gifts counted since the session began.
 */
#include "ormelin/friend/FriendModel.h"

#include "ormelin/data/Gift.h"
#include "ormelin/data/user/UserDataController.h"
#include "ormelin/mobile/facebook/FacebookUtil.h"
#include "velloqengine/utils/DateUtil.h"

namespace ormelin {

void FriendModel::deserialize(const Value& data)
{
    id = data["id"].toText();
    name = data["name"].toText();
    facebookId = data["facebook_id"].toText();
    platformId = data["platform_id"].toText();
    lastLogin = DateUtil::isoDateToDate(data["last_login"].toText());
    pic = data["thumbnailUrl"].toBool() ? data["thumbnailUrl"].toText() : FacebookUtil::getPicURL(facebookId);
    // max_level wins if both are there.
    levelID = data[data.has("max_level") ? "max_level" : "level_id"].toText();
    giftsModel = {};
    giftsModel.deserialize(data["gifts"]);
}

bool FriendModel::canSendHeart() const
{
    if (avoidSendingHeart || inviteSent || requestSent) {
        return false;
    }
    if (nonPlayer) {
        return !nonPlayerInviteSent;
    }
    // Without a profile there is no session start to count from, so sending is allowed.
    const auto& profile = UserDataController::getInstance().model;
    return !profile || giftsModel.getGiftsAmountByType(Gift::HEART, profile->sessionStartedAt) == 0;
}

} // namespace ormelin
