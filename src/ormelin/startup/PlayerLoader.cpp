/*
 * Finds the player's profile, on the device or on the server, and reports once that the game can
 * open. Without internet or a token the local profile starts; otherwise the token is saved on the
 * server, and the player's data and gifts are fetched side by side and meet in join. A slow
 * connection may start the local profile first, and the account's data then replaces it while the
 * game runs. RankingGlobal::hasFacebookData tells the rest of the game which of the two is in
 * force. Friends, inbox and invites follow and don't hold up the start.
 */
#include "ormelin/startup/PlayerLoader.h"

#include "ormelin/data/LevelData.h"
#include "ormelin/data/Resource.h"
#include "ormelin/data/user/UserDataController.h"
#include "ormelin/data/user/UserDataLoaderHelper.h"
#include "ormelin/display/loading/PreloaderView.h"
#include "ormelin/friend/FriendsController.h"
#include "ormelin/inbox/InboxController.h"
#include "ormelin/invite/InviteController.h"
#include "ormelin/map/MapController.h"
#include "ormelin/map/section/SectionController.h"
#include "ormelin/map/section/SectionsView.h"
#include "ormelin/mobile/DeviceNetController.h"
#include "ormelin/mobile/facebook/FacebookConnectChain.h"
#include "ormelin/mobile/facebook/FacebookSessionController.h"
#include "ormelin/mobile/persist/LocalData.h"
#include "ormelin/net/GameRequestController.h"
#include "ormelin/ranking/RankingGlobal.h"
#include "platform/tween/Tween.h"
#include "velloqengine/core/ScreenManager.h"
#include "velloqengine/data/SharedObjectPersist.h"
#include "velloqengine/net/content/ResourceManager.h"

namespace ormelin {

namespace {

// After this many seconds without an accepted token the local profile starts.
constexpr double FACEBOOK_CONNECT_TIME = 15;
// Also the pace at which onInitCompleted and manageInbox look again while they wait.
constexpr double RETRY_SECONDS = 0.1;
constexpr double INVITE_DELAY = 0.6;
// Given to the bar for three replies: the token's, the gifts' and the player data's.
constexpr double REPLY_PROGRESS = 0.5;

// Up to here a player is spared the inbox and the invites.
constexpr int LAST_QUIET_LEVEL = 2;

GameRequestController& server()
{
    return GameRequestController::getInstance();
}

UserDataModel& profile()
{
    return *UserDataController::getInstance().model;
}

// Anything but a record counts as a failure, an absent answer included, as does a record with an
// "error" field.
bool isFailure(const Value& answer)
{
    return !answer.isRecord() || answer.has("error");
}

bool hasFriendsModel()
{
    return FriendsController::getInstance().model != nullptr;
}

} // namespace

PlayerLoader::PlayerLoader(std::shared_ptr<PreloaderView> preloader, Callback<> onReady)
    : preloader_(std::move(preloader)), onReady_(std::move(onReady))
{
}

void PlayerLoader::start()
{
    if (DeviceNetController::hasInternet()) {
        checkToken();
        return;
    }
    log::debug("[MainAndroid] Starting local data");
    // The game is told to open first and the profile follows a moment later. FirstScreenLoader
    // sets up its local services meanwhile and waits for the profile before it loads a section.
    delayedCall(RETRY_SECONDS, {this, &PlayerLoader::startLocalProfile});
    finish();
}

void PlayerLoader::checkToken()
{
    FacebookSessionController& session = FacebookSessionController::getInstance();
    if (session.getFacebookToken().empty()) {
        startLocalProfile();
        return;
    }
    LocalData::loadingFacebook = true;
    LocalData::loadedFacebook = true;
    const Callback<bool> onResponse{this, &PlayerLoader::onFacebookConnectResponse};
    // The timer and the session share one callback, with false preset for the timer. Nothing
    // cancels the timer: if it fires once the token is accepted, hasFacebookData makes it do
    // nothing. If the token's answer is still out by then, the local profile starts and the answer
    // is still used when it comes.
    delayedCall(FACEBOOK_CONNECT_TIME, onResponse.with(false));
    session.connectFacebook(onResponse, FacebookSessionController::CONNECT_INIT);
}

void PlayerLoader::startLocalProfile()
{
    // Tells onInitCompleted that a game may already be running on this profile.
    hasStartedLocally_ = true;
    LocalData::init();
    finish();
}

void PlayerLoader::finish()
{
    // Several paths end here, and the offline start comes twice. The callback is taken out before
    // it is called, so later calls find an empty one and the game opens once.
    std::exchange(onReady_, {})();
}

void PlayerLoader::onFacebookConnectResponse(bool isConnected)
{
    if (isConnected) {
        SharedObjectPersist::getInstance().setData("hasFacebookData", "true");
        server().saveToken(FacebookSessionController::getInstance().getSavedFacebookToken(),
                           {this, &PlayerLoader::callServices});
    } else if (!RankingGlobal::hasFacebookData) {
        startLocalProfile();
    }
}

void PlayerLoader::callServices(const Value& answer)
{
    preloader_->updateBar(REPLY_PROGRESS);
    LocalData::loadingFacebook = false;
    if (isFailure(answer)) {
        startLocalProfile();
        return;
    }
    // Set before the player's data has come, which also disarms the timer from checkToken.
    // onInitCompleted takes it back if that data can't be used.
    RankingGlobal::hasFacebookData = true;
    loadFriends();
    server().getOptimizedGameInit({this, &PlayerLoader::onInitCompleted});
    server().getUnlockRequests({this, &PlayerLoader::onReceivedUnlocksComplete});
}

void PlayerLoader::onReceivedUnlocksComplete(const Value& answer)
{
    if (!answer.isNone()) {
        ResourceManager::getInstance().store(Resource::UNLOCK_REQUESTS, answer);
    }
    // The gifts are asked for after the unlock requests whatever that answer was, because join
    // depends on them.
    server().getReceivedGifts({this, &PlayerLoader::onReceivedGiftsCompleted});
}

void PlayerLoader::onReceivedGiftsCompleted(const Value& answer)
{
    preloader_->updateBar(REPLY_PROGRESS);
    if (!answer.isNone()) {
        ResourceManager::getInstance().store(Resource::RECEIVED_GIFTS, answer);
    }
    // Set even when the answer is absent. Otherwise join would wait for good and the game would
    // not open.
    hasGifts_ = true;
    join();
}

void PlayerLoader::onInitCompleted(const Value& answer)
{
    preloader_->updateBar(REPLY_PROGRESS);
    // A local game is still on its way to its first screen. Swapping the profile now would change
    // it under the loader, so the same answer is tried again shortly; the lambda keeps its own
    // copy.
    if (hasStartedLocally_ && ScreenManager::getInstance().getCurrentScreenId().empty()) {
        delayedCall(RETRY_SECONDS, {this, [this, answer] { onInitCompleted(answer); }});
        return;
    }
    if (isFailure(answer) || answer["user"][0].isNone()) {
        // The local profile must not pass for the account's, even if it was started before the token was accepted.
        RankingGlobal::hasFacebookData = false;
        startLocalProfile();
        return;
    }
    RankingGlobal::hasFacebookData = true;
    // Read before loadUserData replaces the profile. If the local game stood at level 3 and the
    // account is at 12, the map is reset; at equal levels it stays. Without a local start there is
    // no map to correct.
    const int levelBefore = hasStartedLocally_ ? profile().maxLevel() : 0;
    UserDataLoaderHelper::loadUserData(answer);
    LevelData::adjust();
    FacebookConnectChain::finishWelcome();
    if (hasStartedLocally_ && profile().maxLevel() != levelBefore) {
        MapController::getInstance().resetWhenFree();
    }
    hasPlayerData_ = true;
    // Has to precede the gift check, whose answer leads to manageInbox and its use of
    // isPrizeReceived_.
    offerWindows();
    server().checkSentGift({this, &PlayerLoader::onCheckSentGift});
    join();
}

void PlayerLoader::offerWindows()
{
    // Remembers the state at sign-in. manageInbox waits until the daily prize has been received,
    // so asking the profile there would give true for everyone.
    isPrizeReceived_ = profile().hasReceivedDaily();
    InviteController& invites = InviteController::getInstance();
    invites.forcedInvite = !isPrizeReceived_;
    invites.forceInvite = !isPrizeReceived_;
    invites.forceSendEnergy = isPrizeReceived_;
}

// The gifts are read into the profile, so the inbox waits for both answers, in whichever order they come.
void PlayerLoader::join()
{
    // Both answers call this; the first finds the other flag unset and leaves.
    if (!hasPlayerData_ || !hasGifts_) {
        return;
    }
    UserDataLoaderHelper::loadUserDataInbox();
    if (InboxController& inbox = InboxController::getInstance();
        profile().maxLevel() > LAST_QUIET_LEVEL && inbox.hasToShowInbox()) {
        inbox.loadAndShowInbox(false);
    }
    // Opens the game for a signed-in player. If the local profile has already done so, this has no
    // effect.
    finish();
}

// Runs from callServices and again from FirstScreenLoader::showMap, when the map is there to show
// the friends.
void PlayerLoader::loadFriends()
{
    server().getFriendsData({this, &PlayerLoader::onFriendsLoaded});
}

void PlayerLoader::onFriendsLoaded(const Value& answer)
{
    if (!isFailure(answer)) {
        UserDataLoaderHelper::loadUserDataFriend(answer);
    }
    // On the early call the map may not be built, so there may be no buttons to refresh.
    if (const auto& sections = SectionController::getInstance().view) {
        sections->refreshAllLevelButtonFriends();
    }
    server().getFriendsCount({this, &PlayerLoader::onGetFriendsCount});
    server().getInventoryData({this, [](const Value& items) {
                                   if (!isFailure(items)) {
                                       UserDataLoaderHelper::loadUserDataInventory(items);
                                   }
                               }});
    // manageInbox holds the invite window back until this flag is set.
    FriendsController::getInstance().loadNonPlayingFriendsData({this, [this] { hasFriends_ = true; }});
}

void PlayerLoader::onGetFriendsCount(const Value& answer)
{
    if (!answer.isNone()) {
        // The counts may arrive before the model exists, so they are copied into the callback and
        // applied once it does.
        callWhen(hasFriendsModel, {this, [answer] { FriendsController::getInstance().model->readCounts(answer); }});
    }
}

void PlayerLoader::onCheckSentGift(const Value& answer)
{
    // Without an answer manageInbox is not started, so no invite window follows from here.
    if (answer.isNone()) {
        return;
    }
    callWhen(hasFriendsModel, {this, [this, answer] {
                                   FriendsController::getInstance().model->readSentGifts(answer);
                                   manageInbox();
                               }});
}

// The invite window comes last, after the daily prize and the inbox.
void PlayerLoader::manageInbox()
{
    if (profile().maxLevel() <= LAST_QUIET_LEVEL) {
        return;
    }
    const InboxController& inbox = InboxController::getInstance();
    // Waits until friends and inbox are loaded, the inbox is closed and the daily prize is
    // received. There is no limit to the tries: a player who leaves the inbox open is asked again
    // every 0.1 seconds until it closes.
    if (!hasFriends_ || !inbox.model || inbox.view || inbox.isLoading || !profile().hasReceivedDaily()) {
        log::debug("[MainAndroid] delaying manageInbox");
        delayedCall(RETRY_SECONDS, {this, &PlayerLoader::manageInbox});
    } else if (InviteController::getInstance().hasFriendsToShow()) {
        const auto showInvite = [this] {
            InviteController::getInstance().loadAndShowInvite(false, !isPrizeReceived_, isPrizeReceived_);
        };
        // After the pause the window still waits for the map to be free. showInvite is captured by
        // value because it runs long after this method has returned.
        delayedCall(INVITE_DELAY, {this, [this, showInvite] { callWhen(MapController::isFree, {this, showInvite}); }});
    }
}

} // namespace ormelin
