#include "ormelin/data/user/UserDataController.h"

#include "ormelin/data/GameState.h"
#include "ormelin/data/user/UnsavedChanges.h"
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

#include <set>

namespace ormelin {

namespace {

using Change = UnsavedChanges;

// Earlier versions kept gold that the account lacked as sums without ids: the profile's pending gold, and by reason
// the gold of packs whose save was sent and not answered. They are taken over under ids of the device's own, so that
// a second take-over after a kill is the same change.
constexpr std::string_view PACK_GOLD_KEY = "ormelin_pack_gold_to_save";
constexpr std::string_view PENDING_GOLD_ID = "device-pending-";
constexpr std::string_view PACK_GOLD_ID = "device-pack-";

// In the user record: the ids of the changes that the account applied lately.
constexpr std::string_view APPLIED_CHANGES = "applied_changes";

// Those ids as the latest profile from the account named them: that profile holds their changes.
std::set<std::string, std::less<>> namedByAccount;

int sum(int first, int second)
{
    return toInt(static_cast<double>(first) + second);
}

void tellTopBar(std::string_view counter, int difference)
{
    EventBroadcaster::broadcastEvent(UserInterfaceEvent(UserInterfaceEvent::UPDATE_VALUE, counter, difference));
}

bool savesToServer()
{
    return !GameState::isLocalTest() && !GameState::isReplay();
}

// A failed call gives none; a reply without `saved` counts as saved.
bool isSaved(const Value& reply)
{
    return !reply.isNone() && !reply.has("error") && (reply["saved"].isNone() || reply["saved"].toReal() > 0);
}

// Adds to the profile without a save: the account has the change already, or is about to get it.
int addHearts(UserDataModel& player, int difference)
{
    const int added =
        std::clamp(difference, -player.hearts.amount, UserDataController::MAX_HEARTS - player.hearts.amount);
    player.hearts.amount += added;
    player.refreshEnergyMobile();
    return added;
}

void applyOnDevice(std::string_view field, int difference)
{
    UserDataModel& player = UserDataController::profile();
    if (field == Change::COINS) {
        player.setCoins(sum(player.coins(), difference));
        tellTopBar(UserInterfaceType::GOLD, difference);
    } else {
        tellTopBar(UserInterfaceType::HEART, addHearts(player, difference));
    }
}

// Sends a stored change, which its answer settles. Gives false when nothing could be sent: then no answer comes.
bool send(const std::string& id, std::string_view field, int difference, Callback<const Value&> callback)
{
    GameRequestController& server = GameRequestController::getInstance();
    const bool isCoins = field == Change::COINS;
    if (!RankingGlobal::hasFacebookData || (isCoins && !DeviceNetController::hasInternet())) {
        return false;
    }
    Change::noteSent(id);
    const Callback<const Value&> onAnswer{
        programOwner(), [id, isCoins, difference, callback = std::move(callback)](const Value& reply) {
            Change::noteAnswered(id);
            // Before the callback, so that the change is safe whatever that does.
            if (isSaved(reply)) {
                Change::settle(id);
            } else if (isCoins) {
                log::debug("[UserDataController] Coins not saved, adding to device: {}", difference);
            }
            callback(reply);
        }};
    isCoins ? server.saveCoins(difference, onAnswer, id) : server.saveHearts(difference, onAnswer, id);
    return true;
}

// One that a new profile had to be given on the device, as the account did not name it. An account that had it after
// all takes it back from that profile.
void sendAgain(const std::string& id, std::string_view field, int difference)
{
    const std::weak_ptr<UserDataModel> sentFor = UserDataController::getInstance().model;
    send(id, field, difference, {programOwner(), [sentFor, field = std::string(field), difference](const Value& reply) {
                                     if (isSaved(reply) && reply["repeated"].toBool() &&
                                         sentFor.lock() == UserDataController::getInstance().model) {
                                         applyOnDevice(field, -difference);
                                     }
                                 }});
}

std::set<std::string, std::less<>> idsOf(const Value& list)
{
    std::set<std::string, std::less<>> ids;
    for (const Value& id : list.list()) {
        ids.insert(id.toText());
    }
    return ids;
}

// Gives a new profile from the account the changes that the account lacks, and sends those again. The account names
// the changes that it applied lately. One that names none does not know of ids: then it lacks every stored change,
// and it is told of them as of new ones.
void catchUp(const Value& user)
{
    const Value& named = user[APPLIED_CHANGES];
    const auto& applied = namedByAccount;
    const Value changes = Change::all();
    for (const auto& [id, change] : changes.record()) {
        if (change.size() != 1 || applied.contains(id)) {
            Change::settle(id);
            continue;
        }
        const auto& [field, difference] = *change.record().begin();
        applyOnDevice(field, difference.toInt());
        // One under way is answered all the same.
        if (!Change::isSent(id)) {
            sendAgain(id, field, difference.toInt());
        }
    }

    // A change that the account applied after it gave this profile is settled, but not in the profile.
    const Value settled = Change::settledLately();
    for (const auto& [id, change] : settled.record()) {
        if (!named.isList() || applied.contains(id)) {
            Change::forget(id);
        } else if (!changes.has(id) && change.size() == 1) {
            applyOnDevice(change.record().begin()->first, change.record().begin()->second.toInt());
        }
    }
}

void takeOverPendingGold()
{
    const std::string device = States::getData(States::USER_DEVICE_ID).toText();
    if (const Value pending = States::getData(States::USER_DATA_COINS_TO_SAVE); !pending.isNone()) {
        Change::add(std::string(PENDING_GOLD_ID) + device, Change::COINS, pending.toInt());
        States::setData(States::USER_DATA_COINS_TO_SAVE, {});
    }
    if (const Value unconfirmed = States::getData(PACK_GOLD_KEY); !unconfirmed.isNone()) {
        for (const auto& [reason, gold] : unconfirmed.record()) {
            Change::add(fmt::format("{}{}-{}", PACK_GOLD_ID, device, reason), Change::COINS, gold.toInt());
        }
        States::setData(PACK_GOLD_KEY, {});
    }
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

    // The device's own profile holds the unsaved changes already; only the account's may lack them.
    namedByAccount.clear();
    if (!RankingGlobal::hasFacebookData) {
        DailyRewardController::getInstance().getDaily();
        return;
    }
    namedByAccount = idsOf(user[APPLIED_CHANGES]);
    takeOverPendingGold();
    catchUp(user);
}

void UserDataController::changeCoinsAmount(int difference, bool updateInterface, bool sync, std::string_view reason,
                                           int level, Callback<const Value&> callback)
{
    changeCoins("", difference, updateInterface, sync, reason, level, std::move(callback));
}

void UserDataController::changeCoinsOnce(std::string_view changeId, int difference, std::string_view reason, int level)
{
    // Stored, it is in the profile already, and the account gets it or has it; named by the account, it is in the
    // profile that the account gave, though this device may have lost its own record of it.
    if (!Change::has(changeId) && !Change::settledLately().has(changeId) && !isOnAccount(changeId)) {
        changeCoins(changeId, difference, true, RankingGlobal::hasFacebookData, reason, level, {});
    }
}

bool UserDataController::isOnAccount(std::string_view changeId)
{
    return namedByAccount.contains(changeId);
}

// Signed in, the change is stored before its save is sent, so that even a kill cannot lose it. A guest's change goes
// nowhere but to the device's store.
void UserDataController::changeCoins(std::string_view changeId, int difference, bool updateInterface, bool sync,
                                     std::string_view reason, int level, Callback<const Value&> callback)
{
    if (difference == 0) {
        return;
    }
    UserDataModel& player = profile();
    player.setCoins(sum(player.coins(), difference));
    if (updateInterface) {
        tellTopBar(UserInterfaceType::GOLD, difference);
    }
    if (!sync || !savesToServer()) {
        return;
    }
    if (RankingGlobal::hasFacebookData) {
        const std::string id = changeId.empty() ? Change::newId() : std::string(changeId);
        Change::add(id, Change::COINS, difference);
        send(id, Change::COINS, difference, std::move(callback));
    }
    GameRequestController::getInstance().saveGoldLog(level == 0 ? player.maxLevel() : level, difference, player.coins(),
                                                     reason);
}

void UserDataController::changeHeartsAmount(int difference, bool updateInterface, bool sync)
{
    UserDataModel& player = profile();
    // A new player is sent into the first level at every launch, even without a life to pay for it.
    difference = std::max(difference, -player.hearts.amount);
    const int added = addHearts(player, difference);
    if (updateInterface) {
        tellTopBar(UserInterfaceType::HEART, added);
    } else {
        UserInterfaceController::getInstance().noteUnshownLives(difference);
    }
    if (!sync || !savesToServer()) {
        return;
    }
    // As gold is; a save of no change needs no id.
    if (RankingGlobal::hasFacebookData && added != 0) {
        send(Change::add(Change::HEARTS, added), Change::HEARTS, added, {});
    } else {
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
