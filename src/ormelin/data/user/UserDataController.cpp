#include "ormelin/data/user/UserDataController.h"

#include "ormelin/data/GameState.h"
#include "ormelin/friend/FriendsController.h"
#include "ormelin/mobile/DeviceNetController.h"
#include "ormelin/mobile/persist/States.h"
#include "ormelin/net/GameRequestController.h"
#include "ormelin/ranking/RankingGlobal.h"
#include "ormelin/reward/daily/DailyRewardController.h"
#include "ormelin/ui/UserInterfaceController.h"
#include "ormelin/ui/UserInterfaceEvent.h"
#include "ormelin/ui/UserInterfaceType.h"
#include "velloqengine/events/EventBroadcaster.h"

namespace ormelin {

namespace {

int sum(int first, int second)
{
    return toInt(static_cast<double>(first) + second);
}

void makePending(int difference)
{
    log::debug("[UserDataController] Coins not saved, adding to device: {}", difference);
    States::setData(States::USER_DATA_COINS_TO_SAVE,
                    sum(States::getData(States::USER_DATA_COINS_TO_SAVE).toInt(), difference));
}

void tellTopBar(std::string_view counter, int difference)
{
    EventBroadcaster::broadcastEvent(UserInterfaceEvent(UserInterfaceEvent::UPDATE_VALUE, counter, difference));
}

bool savesToServer()
{
    return !GameState::isLocalTest() && !GameState::isReplay();
}

} // namespace

UserDataModel& UserDataController::profile()
{
    if (!getInstance().model) {
        throw std::logic_error("[UserDataController] there is no profile yet");
    }
    return *getInstance().model;
}

void UserDataController::setData(const Value& user)
{
    model = std::make_shared<UserDataModel>();
    model->deserialize(user);
    FriendsController::getInstance().stampGifts(model->sessionStartedAt);

    // The device's own balance holds the pending gold already; only the server's lacks it.
    if (!RankingGlobal::hasFacebookData) {
        DailyRewardController::getInstance().getDaily();
    } else if (const Value pending = States::getData(States::USER_DATA_COINS_TO_SAVE); !pending.isNone()) {
        States::setData(States::USER_DATA_COINS_TO_SAVE, {});
        changeCoinsAmount(pending.toInt(), true);
    }
}

void UserDataController::changeCoinsAmount(int difference, bool updateInterface, bool sync, std::string_view reason,
                                           int level, Callback<const Value&> callback)
{
    if (difference == 0) {
        return;
    }
    UserDataModel& player = profile();
    player.setCoins(sum(player.coins(), difference));
    if (updateInterface) {
        tellTopBar(UserInterfaceType::GOLD, difference);
    }
    if (sync && savesToServer()) {
        saveCoins(difference, std::move(callback));
        GameRequestController::getInstance().saveGoldLog(level == 0 ? player.maxLevel() : level, difference,
                                                         player.coins(), reason);
    }
}

void UserDataController::saveCoins(int difference, Callback<const Value&> callback)
{
    if (RankingGlobal::hasFacebookData && !DeviceNetController::hasInternet()) {
        makePending(difference);
        return;
    }
    GameRequestController::getInstance().saveCoins(
        difference,
        {this, [difference, callback = std::move(callback)](const Value& reply) {
             // Before the callback, so that the gold is safe whatever that does.
             if (reply.isNone() || reply.has("error") || (!reply["saved"].isNone() && reply["saved"].toReal() <= 0)) {
                 makePending(difference);
             }
             callback(reply);
         }});
}

void UserDataController::changeHeartsAmount(int difference, bool updateInterface, bool sync)
{
    UserDataModel& player = profile();
    // A new player is sent into the first level at every launch, even without a life to pay for it.
    difference = std::max(difference, -player.hearts.amount);
    const int added = std::min(difference, MAX_HEARTS - player.hearts.amount);
    player.hearts.amount += added;
    player.refreshEnergyMobile();
    if (updateInterface) {
        tellTopBar(UserInterfaceType::HEART, added);
    } else {
        UserInterfaceController::getInstance().noteUnshownLives(difference);
    }
    if (sync && savesToServer()) {
        GameRequestController::getInstance().saveHearts(added);
    }
}

bool UserDataController::canBuy(int cost, bool changeAmount, bool updateInterface, bool sendToServer,
                                std::string_view reason, int level)
{
    const bool isCovered = profile().coins() >= cost;
    if (isCovered && changeAmount) {
        changeCoinsAmount(-cost, updateInterface, sendToServer, reason, level);
    }
    return isCovered;
}

void UserDataController::saveLastAction(int levelNumber, int number, std::string_view action)
{
    if (profile().setLastAction(levelNumber, number, action)) {
        GameRequestController::getInstance().saveLastAction(levelNumber, number, action);
    }
}

} // namespace ormelin
