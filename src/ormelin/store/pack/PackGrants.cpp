#include "ormelin/store/pack/PackGrants.h"

#include "ormelin/data/user/UserDataController.h"
#include "ormelin/game/inventory/InventoryController.h"
#include "ormelin/game/inventory/InventoryItemModel.h"
#include "ormelin/mobile/DeviceNetController.h"
#include "ormelin/mobile/android/AndroidMarketController.h"
#include "ormelin/mobile/net/MobileRequestController.h"
#include "ormelin/mobile/persist/LocalData.h"
#include "ormelin/mobile/persist/States.h"
#include "ormelin/ranking/RankingGlobal.h"
#include "ormelin/store/StoreController.h"
#include "ormelin/store/pack/StoreStarterPackEvent.h"
#include "ormelin/transaction/Transaction.h"
#include "ormelin/transaction/TransactionController.h"
#include "velloqengine/events/EventBroadcaster.h"

namespace ormelin {

namespace {

// A record of counts by power.
constexpr std::string_view PENDING_KEY = "ormelin_pack_units_to_save";

// A record of gold by reason in the gold log: gold whose save is sent and not answered yet. A failed save leaves its
// gold pending with the profile's, so only a save that the process did not live to see answered is sent again.
constexpr std::string_view UNCONFIRMED_GOLD_KEY = "ormelin_pack_gold_to_save";

bool isSending = false;

// The part of the unconfirmed gold whose save this process has sent and still waits for.
std::map<std::string, int, std::less<>> goldInFlight;

void addTo(std::string_view key, std::string_view name, int count)
{
    Value pending = States::getData(key);
    const int total = pending[name].toInt() + count;
    total > 0 ? pending.set(name, total) : pending.remove(name);
    States::setData(key, pending.size() > 0 ? pending : Value());
}

void addPending(std::string_view power, int count)
{
    addTo(PENDING_KEY, power, count);
}

void changeInFlight(const std::string& reason, int gold)
{
    int& inFlight = goldInFlight[reason];
    inFlight += gold;
    if (inFlight <= 0) {
        goldInFlight.erase(reason);
    }
}

// `isNew` gold is added to the balance; otherwise it is there already and only the server lacks it.
void saveGold(const std::string& reason, int gold, bool isNew)
{
    // The same test as the profile's: only such a save is answered.
    const bool awaitsReply = RankingGlobal::hasFacebookData && DeviceNetController::hasInternet();
    if (awaitsReply == isNew) {
        addTo(UNCONFIRMED_GOLD_KEY, reason, awaitsReply ? gold : -gold);
    }
    Callback<const Value&> onReply;
    if (awaitsReply) {
        changeInFlight(reason, gold);
        onReply = {programOwner(), [reason, gold](const Value&) {
                       changeInFlight(reason, -gold);
                       addTo(UNCONFIRMED_GOLD_KEY, reason, -gold);
                   }};
    }
    UserDataController::getInstance().changeCoinsAmount(gold, true, true, reason, 0, onReply);
}

// One after another, whatever each answer is.
void send(std::vector<std::string> powers)
{
    isSending = !powers.empty();
    if (!isSending) {
        return;
    }
    const std::string power = powers.front();
    const int count = States::getData(PENDING_KEY)[power].toInt();
    powers.erase(powers.begin());
    const Callback<bool> onAnswer{programOwner(), [=](bool isApplied) {
                                      if (isApplied) {
                                          addPending(power, -count);
                                      }
                                      send(powers);
                                  }};

    InventoryController& inventory = InventoryController::getInstance();
    inventory.create(power, InventoryController::STARTING_UNITS);
    if (const auto item = inventory.findItem(power)) {
        item->changeQuantity(count, onAnswer);
    } else {
        onAnswer(false);
    }
}

} // namespace

void PackGrants::grant(const Pack& pack)
{
    MobileRequestController::getInstance().saveStarterPack();
    if (pack.isStarterPack()) {
        UserDataController::profile().setPayingUser(true);
    }
    saveGold(std::string(pack.goldLogReason), pack.gold, true);
    PackUtil::daysWithoutSpend = 0;

    std::vector<std::string> powers;
    for (const Pack::Units& units : pack.units) {
        addPending(units.power, units.count);
        powers.emplace_back(units.power);
    }
    if (!isSending) {
        send(std::move(powers));
    }
}

void PackGrants::sendPending()
{
    if (RankingGlobal::hasFacebookData) {
        const Value unconfirmed = States::getData(UNCONFIRMED_GOLD_KEY);
        for (const auto& [reason, stored] : unconfirmed.record()) {
            // A profile loaded while a save is on its way lacks that gold too, and gets it with the reply.
            if (const int unsent = stored.toInt() - goldInFlight[reason]; unsent > 0) {
                saveGold(reason, unsent, false);
            }
        }
    }

    const Value pending = States::getData(PENDING_KEY);
    std::vector<std::string> powers;
    for (const auto& [power, count] : pending.record()) {
        powers.push_back(power);
    }
    if (RankingGlobal::hasFacebookData && !isSending) {
        send(std::move(powers));
    }
}

void PackGrants::grantCutShort()
{
    const std::string_view product = Transaction::STARTER_PACK_PRODUCT;
    const auto& profile = UserDataController::getInstance().model;
    AndroidMarketController& market = AndroidMarketController::getInstance();
    // An order under way may be claiming it already, and an open offer is about to.
    const bool isReady = profile && InventoryController::getInstance().model && !LocalData::loadingFacebook &&
                         !StoreController::getInstance().isGoldOpen &&
                         !TransactionController::getInstance().isPurchasing() && !market.isSettling();
    if (!isReady || !profile->isPayingUser() || !market.isOwed(product)) {
        return;
    }
    log::debug("[PackGrants] granting a starter pack that was paid for earlier");
    grant(PackUtil::starterPack());
    EventBroadcaster::broadcastEvent(StoreStarterPackEvent(StoreStarterPackEvent::SUCCESS));
    market.settleOwed(product);
}

} // namespace ormelin
