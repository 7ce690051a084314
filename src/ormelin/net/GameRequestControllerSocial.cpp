// The game server's services for friends, gifts and rankings.

#include "ormelin/net/GameRequestController.h"

#include "ormelin/mobile/net/GameUtil.h"

namespace ormelin {

void GameRequestController::getFriendsCount(DataCallback callback)
{
    callSocial(FRIENDS_COUNT, withToken(), std::move(callback));
}

void GameRequestController::getNonPlayingFriends(int limit, DataCallback callback)
{
    getSocial(GET_FRIENDS_NOT_PLAYING, withToken({{"limit", limit}}), std::move(callback));
}

void GameRequestController::getFriendsOrder(DataCallback callback)
{
    // The final true sits in the argument slot that useLoader fills in
    // getPointsTotalRankingByLevelID.
    callSocial(FRIENDS_ORDER, {}, std::move(callback), true);
}

void GameRequestController::getReceivedGifts(DataCallback callback)
{
    getSocial(GET_RECEIVED_GIFTS, withToken(), std::move(callback));
}

void GameRequestController::checkSentGift(DataCallback callback)
{
    callSocial(CHECK_SENT_GIFT, withToken(), std::move(callback));
}

void GameRequestController::receiveGift(std::string_view requestId, DataCallback callback)
{
    callSocial(RECEIVE_GIFT, withToken({{"id", requestId}}), std::move(callback));
}

void GameRequestController::receiveAllGifts(const Texts& requestIds, DataCallback callback)
{
    // All ids go out in one request, so there is a single callback for the whole batch. An empty
    // list is not filtered out: it still sends a request, with an empty "ids".
    callSocial(RECEIVE_ALL_GIFT, withToken({{"ids", List(requestIds.begin(), requestIds.end())}}), std::move(callback),
               true);
}

void GameRequestController::sendGift(Record gift, DataCallback callback)
{
    // The record is passed on as the caller built it, without the withToken step that the other
    // gift calls here take.
    callSocial(SEND_GIFT, std::move(gift), std::move(callback));
}

// Takes the picture by value and moves it into the request, so a caller that moves its string in
// spares a copy of the image data.
void GameRequestController::shareImage(std::string jpeg, std::string_view description, std::string_view word,
                                       DataCallback callback)
{
    callSocial(SHARE_IMAGE, {{"byteArray", std::move(jpeg)}, {"description", description}, {"word", word}},
               std::move(callback));
}

// Asks for the all-time points on one level, limited to friends. RankingController calls this and
// matches the reply to the level it asked for last, because replies may come after the player has
// moved on.
void GameRequestController::getPointsTotalRankingByLevelID(std::string_view stageID, DataCallback callback,
                                                           bool useLoader)
{
    // Everything but the level is fixed. The id arrives as text and is sent as a number: "12"
    // becomes object_id 12.
    const Record query{{"period", "total"},
                       {"attribute", "points"},
                       {"object", "level"},
                       {"object_id", toInt(stageID)},
                       {"friends", true}};
    callSocial(GET_RANKING, withToken(query), std::move(callback), useLoader);
}

void GameRequestController::updateFriends(std::string_view fingerprint, DataCallback callback)
{
    // The caller's fingerprint is sent under the key "token".
    callAMFRequest(FRIENDS_UPDATE, withToken({{"token", fingerprint}}), std::move(callback));
}

void GameRequestController::getUnlockRequests(DataCallback callback)
{
    callBasicRequest(UNLOCK_REQUESTS, {}, std::move(callback));
}

// Reports a request for an unlock together with the list of its receivers. There is no callback,
// so the caller cannot learn whether the server took it.
void GameRequestController::sendUnlockRequest(std::string_view requestId, std::string_view unlockId, const Texts& to)
{
    callAMFRequest(SEND_UNLOCK_REQUEST,
                   {{"unlock_id", unlockId}, {"to", List(to.begin(), to.end())}, {"request_id", requestId}});
}

void GameRequestController::savePlatform(std::string_view platformName)
{
    callAMFRequest(MOBILE_SAVE_PLATFORM, {{"platform", platformName}});
}

// Packs three facts into one text of the form platform_type_level, with the platform in lower
// case. Platform "IOS", type "a" and level 12 give "ios_a_12". The type is used as given, so its
// casing stays.
void GameRequestController::saveSource(int maxLevel, std::string_view type)
{
    callAMFRequest(MOBILE_SAVE_SOURCE,
                   {{"source", fmt::format("{}_{}_{}", text::toLower(GameUtil::platform), type, maxLevel)}});
}

void GameRequestController::saveFacebookConnectReward(std::string_view changeId, DataCallback callback)
{
    // This uses the same SAVE_DATA service as the daily prize but sends just the
    // has_facebook_connect flag as its user data. The change id is handed to userData beside the
    // fields, not among them.
    callAMFRequest(SAVE_DATA, withToken(userData({{"has_facebook_connect", true}}, changeId)), std::move(callback));
}

void GameRequestController::sendUserShareMetric(std::string_view type, std::string_view share)
{
    // The parameter names differ from the keys: the type is sent as "name".
    callAMFRequest(METRIC_USER_SHARE, {{"name", type}, {"share", share}});
}

void GameRequestController::trackLongestWord(std::string_view word, std::string_view type)
{
    callAMFRequest(LONGEST_WORD_TRACKING, {{"word", word}, {"type", type}});
}

} // namespace ormelin
