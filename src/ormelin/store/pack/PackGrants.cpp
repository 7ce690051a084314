#include "ormelin/store/pack/PackGrants.h"

#include "ormelin/data/user/UnsavedChanges.h"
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

// By id: {"power": its name, "count": units}. A pack's units of a power have an id of their own, sent with their save,
// so that a save whose answer was lost is applied once when it is sent again.
constexpr std::string_view PENDING_KEY = "ormelin_pack_unit_changes";

// As stored before the units had ids: a record of counts by power. Read once, and sent under new ids.
constexpr std::string_view OLD_PENDING_KEY = "ormelin_pack_units_to_save";

bool isSending = false;

void addPending(const std::string& id, std::string_view power, int count)
{
    Value pending = States::getData(PENDING_KEY);
    if (!pending.isRecord()) {
        pending = Record();
    }
    if (!pending.has(id) && count > 0) {
        pending.set(id, Record{{"power", power}, {"count", count}});
        States::setData(PENDING_KEY, pending);
    }
}

void removePending(const std::string& id)
{
    Value pending = States::getData(PENDING_KEY);
    pending.remove(id);
    States::setData(PENDING_KEY, pending.size() > 0 ? pending : Value());
}

void takeOverOldPending()
{
    const Value old = States::getData(OLD_PENDING_KEY);
    for (const auto& [power, count] : old.record()) {
        addPending(UnsavedChanges::newId(), power, count.toInt());
    }
    States::setData(OLD_PENDING_KEY, {});
}

// One after another, whatever each answer is.
void send(std::vector<std::string> ids)
{
    isSending = !ids.empty();
    if (!isSending) {
        return;
    }
    const std::string id = ids.front();
    ids.erase(ids.begin());
    const Value change = States::getData(PENDING_KEY)[id];
    const std::string power = change["power"].toText();
    const Callback<bool> onAnswer{programOwner(), [=](bool isApplied) {
                                      if (isApplied) {
                                          removePending(id);
                                      }
                                      send(ids);
                                  }};

    InventoryController& inventory = InventoryController::getInstance();
    inventory.create(power, InventoryController::STARTING_UNITS);
    if (const auto item = change.isRecord() ? inventory.findItem(power) : nullptr) {
        item->changeQuantity(change["count"].toInt(), onAnswer, id);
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
    // Its gold kept already, this grant has added its units too.
    const bool isGrantedBefore =
        !changeId.empty() && (UnsavedChanges::has(changeId) || UnsavedChanges::settledLately().has(changeId));
    // The profile keeps the gold until the account has it.
    UserDataController::getInstance().changeCoinsOnce(changeId, pack.gold, pack.goldLogReason);
    if (isGrantedBefore) {
        log::debug("[PackGrants] the {} is granted already", pack.kind);
        return;
    }

    // The same grant's units have the same ids, and are not added twice.
    std::vector<std::string> ids;
    for (const Pack::Units& units : pack.units) {
        ids.push_back(fmt::format("{}-{}", changeId.empty() ? UnsavedChanges::newId() : changeId, units.power));
        addPending(ids.back(), units.power, units.count);
    }
    if (!isSending) {
        send(std::move(ids));
    }
}

void PackGrants::sendPending()
{
    takeOverOldPending();
    const Value pending = States::getData(PENDING_KEY);
    std::vector<std::string> ids;
    for (const auto& [id, change] : pending.record()) {
        ids.push_back(id);
    }
    if (RankingGlobal::hasFacebookData && !isSending) {
        send(std::move(ids));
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
