#include "ormelin/transaction/OwedGold.h"

#include "ormelin/data/user/UserDataController.h"
#include "ormelin/mobile/DeviceNetController.h"
#include "ormelin/mobile/android/AndroidMarketController.h"
#include "ormelin/mobile/persist/States.h"
#include "ormelin/ranking/RankingGlobal.h"
#include "ormelin/store/pack/PackGrants.h"
#include "ormelin/transaction/Transaction.h"
#include "ormelin/transaction/TransactionController.h"
#include "velloqengine/net/loader/DataLoaderEvent.h"

namespace ormelin {

namespace {

// Followed by a product id: {kind, reason} of its latest order. A pack and a gold package may share an id.
constexpr std::string_view ORDER_KEY = "ormelin_order_";

} // namespace

void OwedGold::noteOrder(std::string_view productId, std::string_view kind, std::string_view reason)
{
    States::setData(States::key(ORDER_KEY, productId), Record{{"kind", kind}, {"reason", reason}});
}

void OwedGold::grant()
{
    AndroidMarketController& market = AndroidMarketController::getInstance();
    if (market.owedAtStart().empty() || !PackGrants::isReadyToGrant()) {
        return;
    }
    const TransactionOptionsModel& catalogue = TransactionController::getInstance().loadStoreData();
    const std::vector<std::string> owed = market.owedAtStart();
    for (const std::string& productId : owed) {
        market.forgetOwedAtStart(productId);
        const Value order = States::getData(States::key(ORDER_KEY, productId));
        const TransactionOptionModel* package = catalogue.getPackageByProductId(productId);
        // Products are granted by their own ways, at their next order.
        if (!package || Transaction::isProduct(order["kind"].toText()) || !market.isOwed(productId)) {
            continue;
        }
        log::debug("[OwedGold] granting {}, paid for earlier", productId);
        const std::string reason = order["reason"].isText()
                                       ? order["reason"].toText()
                                       : fmt::format("coins_level_{}", UserDataController::profile().maxLevel());
        // As after a payment: an account's purchase is consumed once the server has answered the save of its gold,
        // and nothing else is bought meanwhile.
        const bool awaitsSave = RankingGlobal::hasFacebookData && DeviceNetController::hasInternet();
        const auto settle = [productId, awaitsSave] {
            if (awaitsSave) {
                DataLoaderEvent::lower();
            }
            // One at a time: the load of what is owned after its consumption grants the next.
            AndroidMarketController::getInstance().settleOwed(productId);
        };
        if (awaitsSave) {
            DataLoaderEvent::raise();
        }
        UserDataController::getInstance().changeCoinsAmount(
            package->amount(), true, RankingGlobal::hasFacebookData, reason, 0,
            awaitsSave ? Callback<const Value&>{programOwner(), [settle](const Value&) { settle(); }} : nullptr);
        if (!awaitsSave) {
            settle();
        }
        return;
    }
}

} // namespace ormelin
