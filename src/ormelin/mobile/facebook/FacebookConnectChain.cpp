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
#include "platform/tween/Tween.h"
#include "velloqengine/events/EventBroadcaster.h"
#include "velloqengine/net/content/ResourceManager.h"

namespace ormelin {

namespace {

constexpr std::string_view PLATFORM = "android";

// The gold's own save goes first.
constexpr double CONNECT_SAVE_DELAY = 0.2;

// {id, coins, given}: the guest's gold, from the log-in until the account has it and the answer to its prize.
constexpr std::string_view GUEST_GOLD_KEY = "ormelin_guest_gold_to_hand_over";

GameRequestController& server()
{
    return GameRequestController::getInstance();
}

bool isFailure(const Value& reply)
{
    return reply.isNone() || reply.has("error");
}

void onConnectSaved(const Value& reply)
{
    States::setData(GUEST_GOLD_KEY, {});
    if (!isFailure(reply)) {
        const bool wasClaimed = !reply["saved"].isNone() && reply["saved"].toInt() == 0;
        EventBroadcaster::broadcastEvent(RewardEvent(
            RewardEvent::CREATE, wasClaimed ? RewardType::USED : RewardType::GOLD, FacebookData::CONNECT_REWARD));
    }
}

void saveConnect()
{
    server().saveFacebookConnectReward({programOwner(), onConnectSaved});
}

} // namespace

FacebookConnectChain::FacebookConnectChain(std::string source, int level, Callback<bool> onEnded)
    : source_(std::move(source)), level_(level), onEnded_(std::move(onEnded)),
      wasSignedIn_(RankingGlobal::hasFacebookData)
{
}

void FacebookConnectChain::keepGuestGold()
{
    States::setData(GUEST_GOLD_KEY, Record{{"id", UnsavedChanges::newId()},
                                           {"coins", States::getData(States::USER_DATA_COINS).toInt()}});
}

void FacebookConnectChain::welcomeGuest()
{
    Value kept = States::getData(GUEST_GOLD_KEY);
    if (UserDataController::profile().hasFacebookConnect) {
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
        States::setData(GUEST_GOLD_KEY, {});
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
        States::setData(GUEST_GOLD_KEY, {});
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
