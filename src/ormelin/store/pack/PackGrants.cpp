#include "ormelin/store/pack/PackGrants.h"

#include "ormelin/data/user/UserDataController.h"
#include "ormelin/game/inventory/InventoryController.h"
#include "ormelin/game/inventory/InventoryItemModel.h"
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

bool isSending = false;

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

void PackGrants::grant(const Pack& pack, std::string_view productId)
{
    MobileRequestController::getInstance().saveStarterPack();
    if (pack.isStarterPack()) {
        UserDataController::profile().setPayingUser(true);
    }
    PackUtil::daysWithoutSpend = 0;
    const std::string changeId = AndroidMarketController::getInstance().grantId(productId);
    if (UserDataController::isOnAccount(changeId)) {
        log::debug("[PackGrants] the account has the {} already", pack.kind);
        return;
    }
    // The profile keeps the gold until the account has it.
    UserDataController::getInstance().changeCoinsOnce(changeId, pack.gold, pack.goldLogReason);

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
    const Value pending = States::getData(PENDING_KEY);
    std::vector<std::string> powers;
    for (const auto& [power, count] : pending.record()) {
        powers.push_back(power);
    }
    if (RankingGlobal::hasFacebookData && !isSending) {
        send(std::move(powers));
    }
}

bool PackGrants::isReadyToGrant()
{
    // An order under way may be claiming it already, and an open offer is about to.
    return UserDataController::getInstance().model && InventoryController::getInstance().model &&
           !LocalData::loadingFacebook && !StoreController::getInstance().isGoldOpen &&
           !TransactionController::getInstance().isPurchasing() && !AndroidMarketController::getInstance().isSettling();
}

void PackGrants::grantCutShort()
{
    const std::string_view product = Transaction::STARTER_PACK_PRODUCT;
    AndroidMarketController& market = AndroidMarketController::getInstance();
    if (!isReadyToGrant() || !UserDataController::profile().isPayingUser() || !market.isOwed(product)) {
        return;
    }
    grantOwed(PackUtil::starterPack(), product);
}

void PackGrants::grantOwed(const Pack& pack, std::string_view productId)
{
    log::debug("[PackGrants] granting a {} that was paid for earlier", pack.kind);
    grant(pack, productId);
    EventBroadcaster::broadcastEvent(StoreStarterPackEvent(StoreStarterPackEvent::SUCCESS));
    AndroidMarketController::getInstance().settleOwed(productId);
}

} // namespace ormelin
