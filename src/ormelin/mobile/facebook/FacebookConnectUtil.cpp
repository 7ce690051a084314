/*
 * Runs the connects and friends-permission requests that the player starts, then refreshes
 * friends, gifts, ranking and map. A connect goes through the session and returns to a callback
 * that takes the busy view away, then runs either onConnected or the caller's failure callback. A
 * permission request passes along a row of callbacks ending in endPermissionRequest, which has to
 * be reached for the raised DataLoaderEvent to be lowered. The busy view is the one piece of state
 * kept here.
 */
#include "ormelin/mobile/facebook/FacebookConnectUtil.h"

#include "ormelin/data/Resource.h"
#include "ormelin/data/user/UserDataController.h"
#include "ormelin/display/loading/DataLoaderView.h"
#include "ormelin/friend/FriendsController.h"
#include "ormelin/game/booster/BoosterController.h"
#include "ormelin/game/level/LevelController.h"
#include "ormelin/game/level/detail/MobileLevelDetailView.h"
#include "ormelin/map/MapController.h"
#include "ormelin/map/MapModel.h"
#include "ormelin/map/section/SectionController.h"
#include "ormelin/map/section/SectionsView.h"
#include "ormelin/mobile/facebook/FacebookSessionController.h"
#include "ormelin/mobile/persist/LocalData.h"
#include "ormelin/mobile/tracking/GameAnalyticsController.h"
#include "ormelin/net/GameRequestController.h"
#include "ormelin/ranking/RankingController.h"
#include "ormelin/ranking/RankingGlobal.h"
#include "ormelin/transaction/TransactionController.h"
#include "ormelin/util/DestroyUtil.h"
#include "ormelin/util/StageUtil.h"
#include "platform/tween/Tween.h"
#include "velloqengine/data/SharedObjectPersist.h"
#include "velloqengine/net/loader/DataLoaderEvent.h"

namespace ormelin {

namespace {

// The busy view gets on the screen first.
constexpr double CONNECT_DELAY = 0.1;

// Allocated once and never deleted, so the view is not destroyed during program exit, when things
// it relies on may be gone. The reference lets connect() and destroy() work on the same slot.
std::shared_ptr<DataLoaderView>& busyView()
{
    static auto* const view = new std::shared_ptr<DataLoaderView>;
    return *view;
}

FacebookSessionController& session()
{
    return FacebookSessionController::getInstance();
}

GameRequestController& server()
{
    return GameRequestController::getInstance();
}

// Goes on to `then` after a failed reply too, because callers hang their remaining steps on it.
// The friends model is looked up when the reply arrives, not when the request is sent.
void loadCounts(const Callback<>& then)
{
    server().getFriendsCount({programOwner(), [then](const Value& reply) {
                                  if (const auto& friends = FriendsController::getInstance().model) {
                                      friends->readCounts(reply);
                                  }
                                  then();
                              }});
}

void loadSentGifts()
{
    server().checkSentGift({programOwner(), [](const Value& reply) {
                                if (const auto& friends = FriendsController::getInstance().model) {
                                    friends->readSentGifts(reply);
                                }
                            }});
}

void reloadRanking()
{
    if (session().hasFriendsPermission()) {
        RankingController::getInstance().loadRankingByLevelID(LevelController::getInstance().currentLevelID);
    } else {
        RankingController::getInstance().showFriendsPermissionButton();
    }
}

void showFriendsOnMap()
{
    if (const auto& sections = SectionController::getInstance().view) {
        sections->refreshAllLevelButtonFriends();
    }
}

void reloadSection()
{
    const auto onLoaded = [](const std::string&, const Value& section) {
        LevelController::getInstance().setData(section["levels"]);
        SectionController::getInstance().setData(section);
    };
    SectionController::getInstance().loadSection(MapController::getInstance().model->currentSectionID(), {},
                                                 {programOwner(), onLoaded});
}

void onConnected(bool unlock, int levelBefore)
{
    RankingGlobal::hasFacebookData = true;
    SharedObjectPersist::getInstance().setData("hasFacebookData", "true");
    GameAnalyticsController::getInstance().trackDesignEvent("Facebook:Connect");
    FriendsController::getInstance().loadNonPlayingFriendsData();
    // These reloads wait for the friend counts, while the map reset and the closing of the level
    // window below go ahead at once. A connect for an unlock leaves the ranking alone.
    loadCounts({programOwner(), [unlock] {
                    loadSentGifts();
                    if (!unlock) {
                        reloadRanking();
                    }
                    BoosterController::getInstance().reload();
                    reloadSection();
                    showFriendsOnMap();
                }});

    // A guest's level window has the map drawn anew as it closes.
    const auto detail = LevelController::getInstance().detail;
    // The profile is the account's by now, while levelBefore was read before the log-in. A guest
    // at level 12 whose account stands at 40 needs another map; if both stand at 12 the map stays.
    if (UserDataController::profile().maxLevel() != levelBefore && (!detail || LocalData::loadedFacebook)) {
        MapController::getInstance().resetWhenFree();
    }
    if (detail) {
        detail->remoteClose();
    }
}

void endPermissionRequest(const Callback<>& callback, bool reloads)
{
    loadCounts({programOwner(), [reloads] {
                    if (reloads) {
                        reloadRanking();
                        TransactionController::getInstance().dropModel();
                    }
                    DataLoaderEvent::lower();
                }});
    // Runs without waiting for the counts, so the loader is still raised when the caller hears the
    // outcome.
    callback();
}

// A failed load leaves the friends as they are.
void reloadFriends(const Callback<>& then)
{
    server().getFriendsData({programOwner(), [then](const Value& reply) {
                                 if (!reply.isNone() && !reply.has("error")) {
                                     FriendsController::getInstance().setData(reply["friend"][0]);
                                     showFriendsOnMap();
                                 }
                                 // Reached after a failed reply as well: `then` leads to the
                                 // lowering of the loader.
                                 FriendsController::getInstance().loadNonPlayingFriendsData(then);
                             }});
}

} // namespace

void FacebookConnectUtil::connect(bool unlock, bool resultView, const Callback<>& onFailed)
{
    if (!busyView() && !resultView) {
        busyView() = std::make_shared<DataLoaderView>();
        busyView()->create(StageUtil::STAGE);
    }
    // Read now, because a successful connect replaces the guest's profile before the answer comes.
    const int level = UserDataController::profile().maxLevel();
    const Callback<bool> onAnswer{programOwner(), [unlock, level, onFailed](bool isConnected) {
                                      destroy();
                                      if (isConnected) {
                                          onConnected(unlock, level);
                                      } else if (onFailed) {
                                          onFailed();
                                      }
                                  }};
    // The result window takes precedence: with both flags set the source is "result", though
    // onConnected still sees the unlock. The views point at literals, so they stay valid until the
    // delayed call.
    const std::string_view type = resultView ? "result" : unlock ? "unlock" : "level";
    delayedCall(CONNECT_DELAY, {programOwner(), [=] { session().connectFacebook(onAnswer, type, level); }});
}

// The steps are built from last to first: permissions, updateFriends, reloadFriends,
// endPermissionRequest. The player's refusal does not break the row, as updateFriends then answers
// at once and the friends are loaded all the same.
void FacebookConnectUtil::requestFriendsPermission(const Callback<>& callback)
{
    // The session drops a permission request, callback included, when nobody is signed in. Raising
    // the loader before this test would leave it up.
    if (!session().isSignedIn() || !RankingGlobal::hasFacebookData) {
        callback();
        return;
    }
    DataLoaderEvent::raise();
    const Callback<> end{programOwner(), [callback, reloads = !callback] { endPermissionRequest(callback, reloads); }};
    const Callback<> reload{programOwner(), [end] { reloadFriends(end); }};
    session().requestPermissions({std::string(FacebookSessionController::PERMISSION_FRIENDS)},
                                 {programOwner(), [reload] { session().updateFriends(reload); }});
}

// Called on each answer to a connect before the outcome is looked at, so a failed log-in takes the
// view away too.
void FacebookConnectUtil::destroy()
{
    DestroyUtil::destroy(busyView());
}

} // namespace ormelin
