#include "ormelin/mobile/facebook/FacebookConnectChain.h"

#include "ormelin/data/LevelData.h"
#include "ormelin/data/Resource.h"
#include "ormelin/data/user/UnsavedChanges.h"
#include "ormelin/data/user/UserDataController.h"
#include "ormelin/data/user/UserDataLoaderHelper.h"
#include "ormelin/mobile/facebook/FacebookData.h"
#include "ormelin/mobile/facebook/FacebookSessionController.h"
#include "ormelin/mobile/facebook/FacebookSyncController.h"
#include "ormelin/mobile/marketing/AppsFlyerController.h"
#include "ormelin/mobile/marketing/AppsFlyerEventData.h"
#include "ormelin/mobile/persist/States.h"
#include "ormelin/net/GameRequestController.h"
#include "ormelin/ranking/RankingGlobal.h"
#include "ormelin/reward/RewardEvent.h"
#include "ormelin/reward/RewardType.h"
#include "ormelin/reward/RewardsController.h"
#include "platform/tween/Tween.h"
#include "velloqengine/events/EventBroadcaster.h"
#include "velloqengine/net/content/ResourceManager.h"

namespace ormelin {

namespace {

constexpr std::string_view PLATFORM = "android";

// The gold's own save goes first.
constexpr double CONNECT_SAVE_DELAY = 0.2;

// {id, coins, given, connect, account}: the guest's gold, from the log-in until the account has it and the answer to
// its prize. `connect` and `account` are noted before the connect's save goes out: its id, and the account it is for.
constexpr std::string_view GUEST_GOLD_KEY = "ormelin_guest_gold_to_hand_over";
constexpr std::string_view CONNECT_ID = "connect";
constexpr std::string_view ACCOUNT = "account";

GameRequestController& server()
{
    return GameRequestController::getInstance();
}

bool isFailure(const Value& reply)
{
    return reply.isNone() || reply.has("error");
}

// The connect's save went out for this account, and the server may have applied it: then the account's flag is the
// connect's own, and only the answer to a repeat of it tells whether the prize is owed.
bool isConnectSentFor(const Value& kept, const UserDataModel& account)
{
    return kept.has(CONNECT_ID) && kept[ACCOUNT].toText() == account.id;
}

// Without an answer the note stands, and the next start sends the save again.
void onConnectSaved(const std::string& connectId, const Value& reply)
{
    if (isFailure(reply)) {
        return;
    }
    const bool wasClaimed = !reply["saved"].isNone() && reply["saved"].toInt() == 0;
    // A start may hear the answer before the prize window can be asked for.
    callWhen([] { return RewardsController::getInstance().isListening(); },
             {programOwner(), [connectId, wasClaimed] {
                  // The prize is owed before the note goes, under the connect's id: however often the save is
                  // answered, it is one prize.
                  EventBroadcaster::broadcastEvent(RewardEvent(RewardEvent::CREATE,
                                                               wasClaimed ? RewardType::USED : RewardType::GOLD,
                                                               FacebookData::CONNECT_REWARD, connectId));
                  States::setData(GUEST_GOLD_KEY, {});
              }});
}

// A chain that fails leaves the game as it was: a connect that an earlier run sent stays for the next start.
void forgetGuestGold()
{
    if (!States::getData(GUEST_GOLD_KEY).has(CONNECT_ID)) {
        States::setData(GUEST_GOLD_KEY, {});
    }
}

void saveConnect()
{
    Value kept = States::getData(GUEST_GOLD_KEY);
    if (!kept.isRecord()) {
        kept = Record();
    }
    if (!isConnectSentFor(kept, UserDataController::profile())) {
        kept.set(CONNECT_ID, UnsavedChanges::newId());
        kept.set(ACCOUNT, UserDataController::profile().id);
        States::setData(GUEST_GOLD_KEY, kept);
    }
    const std::string connectId = kept[CONNECT_ID].toText();
    server().saveFacebookConnectReward(
        connectId, {programOwner(), [connectId](const Value& reply) { onConnectSaved(connectId, reply); }});
}

} // namespace

FacebookConnectChain::FacebookConnectChain(std::string source, int level, Callback<bool> onEnded)
    : source_(std::move(source)), level_(level), onEnded_(std::move(onEnded)),
      wasSignedIn_(RankingGlobal::hasFacebookData)
{
}

void FacebookConnectChain::keepGuestGold()
{
    // A connect whose save may have been applied has handed its gold over already; the next start asks again.
    if (States::getData(GUEST_GOLD_KEY).has(CONNECT_ID)) {
        return;
    }
    States::setData(GUEST_GOLD_KEY, Record{{"id", UnsavedChanges::newId()},
                                           {"coins", States::getData(States::USER_DATA_COINS).toInt()}});
}

void FacebookConnectChain::welcomeGuest()
{
    Value kept = States::getData(GUEST_GOLD_KEY);
    const UserDataModel& account = UserDataController::profile();
    if (account.hasFacebookConnect && !isConnectSentFor(kept, account)) {
        States::setData(GUEST_GOLD_KEY, {});
        return;
    }
    if (const int coins = kept["coins"].toInt(); coins > 0 && !kept["given"].toBool()) {
        UserDataController::getInstance().changeCoinsOnce(kept["id"].toText(), coins, "facebook connect");
        kept.set("given", true);
        States::setData(GUEST_GOLD_KEY, kept);
        // The prize outlasts the chain.
        delayedCall(CONNECT_SAVE_DELAY, {programOwner(), saveConnect});
    } else {
        saveConnect();
    }
}

void FacebookConnectChain::finishWelcome()
{
    if (!States::getData(GUEST_GOLD_KEY).isNone()) {
        welcomeGuest();
    }
}

void FacebookConnectChain::start()
{
    server().saveToken(FacebookSessionController::getInstance().getFacebookToken(),
                       {this, &FacebookConnectChain::onTokenSaved});
}

void FacebookConnectChain::onTokenSaved(const Value& reply)
{
    if (isFailure(reply)) {
        forgetGuestGold();
        onEnded_(false);
        return;
    }
    RankingGlobal::hasFacebookData = true;
    FacebookSyncController::getInstance().syncData({this, &FacebookConnectChain::updateFriends});
}

void FacebookConnectChain::updateFriends()
{
    FacebookSessionController::getInstance().updateFriends({this, &FacebookConnectChain::onFriendsUpdated});
}

void FacebookConnectChain::onFriendsUpdated(const Value& reply)
{
    if (reply.isNone()) {
        onGifts({});
    } else {
        server().getUnlockRequests({this, &FacebookConnectChain::onUnlockRequests});
    }
}

void FacebookConnectChain::onUnlockRequests(const Value& reply)
{
    ResourceManager::getInstance().store(Resource::UNLOCK_REQUESTS, reply);
    server().getReceivedGifts({this, &FacebookConnectChain::onGifts});
}

void FacebookConnectChain::onGifts(const Value& reply)
{
    ResourceManager::getInstance().store(Resource::RECEIVED_GIFTS, reply);
    server().getGameInit({this, &FacebookConnectChain::onPlayerData});
}

void FacebookConnectChain::onPlayerData(const Value& reply)
{
    if (!UserDataLoaderHelper::hasUser(reply)) {
        RankingGlobal::hasFacebookData = wasSignedIn_;
        forgetGuestGold();
        onEnded_(false);
        return;
    }
    server().savePlatform(PLATFORM);
    UserDataLoaderHelper::loadUserData(reply);
    LevelData::adjust();
    UserDataLoaderHelper::loadUserDataInbox();

    welcomeGuest();
    server().saveSource(level_, source_);
    AppsFlyerController::getInstance().trackEvent(AppsFlyerEventData::FACEBOOK_CONNECT, "", true);
    onEnded_(true);
}

} // namespace ormelin
