/*
 * Turns events of the game into calls of the server's services: a method builds the Record its
 * service takes and passes it to the request functions of RequestController. Social operations go
 * through callSocial() or getSocial(), which test the log-in at the moment of the call; the others
 * go straight to the base class. Level results, outcomes and new instances are also handed to
 * MobileTracking, without waiting for the server's reply.
 */
#include "ormelin/net/GameRequestController.h"

#include "ormelin/mobile/DeviceNetController.h"
#include "ormelin/mobile/facebook/FacebookSessionController.h"
#include "ormelin/mobile/net/MobileRequestController.h"
#include "ormelin/mobile/tracking/MobileTracking.h"
#include "ormelin/ranking/RankingGlobal.h"
#include "platform/core/Json.h"
#include "platform/storage/BuildSettings.h"
#include "velloqengine/analytics/AnalyticsController.h"

namespace ormelin {

namespace {

// A loss of level 12 by closing it gives level_id 12, loses 1 and isClose 1. A win gives level_id
// and wins 1, and ignores `isClose`.
Record outcome(int levelId, bool lost, bool isClose)
{
    return lost ? Record{{"level_id", levelId}, {"loses", 1}, {"isClose", isClose ? 1 : 0}}
                : Record{{"level_id", levelId}, {"wins", 1}};
}

} // namespace

void GameRequestController::init(std::string_view gatewayUrl, std::string_view publicRoot, std::string_view id)
{
    RequestController::init(gatewayUrl, publicRoot, id);
    // Analytics is told whether this is the development gateway, by comparing the address with the
    // build's setting.
    AnalyticsController::getInstance().onServerClientStarted(gatewayUrl == BuildSettings::current().developmentGateway);
}

Record GameRequestController::withToken(Record fields)
{
    // The field is present even without a token: an empty one is sent as none, not as an empty
    // text.
    const std::string token = FacebookSessionController::getInstance().getFacebookToken();
    fields["access_token"] = token.empty() ? Value() : Value(token);
    return fields;
}

Record GameRequestController::userData(Record fields, std::string_view changeId)
{
    Record data{{"user", std::move(fields)}};
    // The id stands beside "user" inside "data", not among the user's fields. Without an id the
    // key is left out.
    if (!changeId.empty()) {
        data["change_id"] = changeId;
    }
    return {{"data", std::move(data)}};
}

void GameRequestController::callSocial(std::string_view service, Record fields, DataCallback callback, bool showLoader)
{
    if (RankingGlobal::hasFacebookData) {
        callAMFRequest(service, std::move(fields), std::move(callback), {.showLoader = showLoader});
    }
}

void GameRequestController::getSocial(std::string_view service, Record fields, DataCallback callback)
{
    if (RankingGlobal::hasFacebookData) {
        callBasicRequest(service, std::move(fields), std::move(callback));
    }
}

void GameRequestController::saveToken(std::string_view token, DataCallback callback)
{
    callAMFRequest(SAVE_TOKEN, {{"data", Record{{"access_token", token}}}}, std::move(callback));
}

void GameRequestController::getGameInit(DataCallback callback)
{
    callBasicRequest(GAME_INIT, {{"data", "user,level,friend,inventory"}}, std::move(callback));
}

void GameRequestController::getOptimizedGameInit(DataCallback callback)
{
    // The list names the parts wanted from the one service. Friends and inventory are left out
    // here, and the two loads below fetch them separately.
    callBasicRequest(GAME_INIT, {{"data", "user,level"}}, std::move(callback));
}

void GameRequestController::getFriendsData(DataCallback callback)
{
    callBasicRequest(GAME_INIT, {{"data", "friend"}}, std::move(callback));
}

void GameRequestController::getInventoryData(DataCallback callback)
{
    callBasicRequest(GAME_INIT, {{"data", "inventory"}}, std::move(callback));
}

void GameRequestController::saveHearts(int difference, DataCallback callback, std::string_view changeId)
{
    callSocial(SAVE_DATA, withToken(userData({{"hearts", difference}}, changeId)), std::move(callback));
}

void GameRequestController::saveCoins(int difference, DataCallback callback, std::string_view changeId)
{
    Record user{{"coins", difference}};
    // A difference of 50 also sends total_obtained_coins 50, and -30 sends total_used_coins 30;
    // zero sends neither total. The value is widened before std::abs, because the smallest int has
    // no positive counterpart.
    if (difference != 0) {
        user[difference > 0 ? "total_obtained_coins" : "total_used_coins"] = std::abs(int64_t(difference));
    }
    // Offline the change is not queued here and the callback doesn't run, so a caller that must
    // not lose it has to keep it.
    if (DeviceNetController::hasInternet()) {
        callSocial(SAVE_DATA, withToken(userData(std::move(user), changeId)), std::move(callback));
    }
}

void GameRequestController::saveGoldLog(int levelId, int coinsAdded, int balanceAfter, std::string_view reason)
{
    const Record entry{{"level_id", levelId},
                       {"created_at", Date::now()},
                       {"coins_added", coinsAdded},
                       {"coins", balanceAfter},
                       {"message", reason}};
    callSocial(SAVE_GOLD_LOG, {{"data", entry}});
}

void GameRequestController::saveLastAction(int levelId, int index, std::string_view action)
{
    callSocial(SAVE_DATA,
               userData({{"last_action", Record{{"level_id", levelId}, {"number", index}, {"action", action}}}}));
    // The second report goes to the mobile service and depends on the network, not on the log-in,
    // so a guest's action is reported there as well.
    if (DeviceNetController::hasInternet()) {
        MobileRequestController::getInstance().saveLastAction(levelId, index, action);
    }
}

void GameRequestController::syncMetricsLastTimeEnteredLevel(std::string_view dateText)
{
    callSocial(SAVE_DATA, userData({{"last_started_level", dateText}}));
}

void GameRequestController::saveLevelLog(int levelId, bool lost, bool isClose)
{
    // Unlike saveRecord(), this adds the time and goes to the server alone.
    Record entry = outcome(levelId, lost, isClose);
    entry["created_at"] = Date::now();
    callSocial(SAVE_DATA, {{"data", Record{{"level_log", List{entry}}}}});
}

void GameRequestController::saveRecord(int levelId, bool lost, bool isClose)
{
    const Record entry = outcome(levelId, lost, isClose);
    callSocial(SAVE_DATA, {{"data", Record{{"record", List{entry}}}}});
    // Tracking receives the same entry even when the social call above was dropped.
    MobileTracking::getInstance().saveRecord(entry);
}

void GameRequestController::generateInstance(DataCallback callback)
{
    callSocial(GENERATE_INSTANCE, withToken(), std::move(callback));
    // Opens the tracked attempt at once, whether or not the server call is made;
    // syncLevelResults() closes it through saveLevel().
    MobileTracking::getInstance().startInstance();
}

void GameRequestController::saveExtraPiece()
{
    callAMFRequest(SAVE_DATA, userData({{"seventh_piece", true}}));
}

void GameRequestController::syncLevelResults(const LevelResult& result, DataCallback callback)
{
    Record user{{"date", Date::now()}};
    // Without a raised level the three progress fields are left out altogether, so no blank values
    // are sent for them.
    if (result.maxLevel) {
        user["max_level"] = *result.maxLevel;
        user["last_played_level"] = result.lastPlayedLevel;
        user["map"] = Record{{"current_section_id", result.sectionID}};
    }
    const Record level{
        {"level_id", result.stageID}, {"number", result.number}, {"stars", result.stars}, {"points", result.points}};
    const Record data{{"level", List{level}}, {"user", user}};

    // On a failure a new instance is requested first, and the fields parsed from the JSON text are
    // sent from its callback. That call has no error callback of its own, so a second failure does
    // not start another round.
    const auto sendAgain = [this](const std::string&, const std::string&, const std::string&, const std::string& json) {
        generateInstance({this, [this, json] { callAMFRequest(SAVE_DATA, parseJson(json).record()); }});
    };
    callAMFRequest(SAVE_DATA, {{"data", data}}, std::move(callback), {.errorCallback = {this, sendAgain}});
    // Tracking gets the same data as the server, right after the call is made and whatever its
    // outcome.
    MobileTracking::getInstance().saveLevel(data);
}

void GameRequestController::syncObject(Record arguments, DataCallback callback)
{
    callAMFRequest(OBJECT_SYNC, std::move(arguments), std::move(callback), {.showLoader = true});
}

void GameRequestController::updateInventoryItem(std::string_view itemId, int difference, bool create,
                                                DataCallback callback, std::string_view changeId)
{
    // Here the change id lies at the top level beside itemId, whereas userData() puts it inside
    // "data".
    Record fields{{"itemId", itemId}, {"quantity", difference}, {"create", create}};
    if (!changeId.empty()) {
        fields["change_id"] = changeId;
    }
    callAMFRequest(INVENTORY_UPDATE, withToken(std::move(fields)), std::move(callback));
}

void GameRequestController::getStore(DataCallback callback)
{
    callAMFRequest(GET_STORE, {{"data", Record()}}, std::move(callback), {.showLoader = true});
}

} // namespace ormelin
