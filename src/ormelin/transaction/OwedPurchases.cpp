#include "ormelin/transaction/OwedPurchases.h"

#include "ormelin/data/user/UserDataController.h"
#include "ormelin/game/level/flow/SeventhSlot.h"
#include "ormelin/mobile/android/AndroidMarketController.h"
#include "ormelin/mobile/persist/States.h"
#include "ormelin/store/pack/PackGrants.h"
#include "ormelin/transaction/Transaction.h"
#include "ormelin/transaction/TransactionController.h"

namespace ormelin {

namespace {

// Followed by a product id: {kind, reason} of its latest order. A pack and a gold package may share an id.
constexpr std::string_view ORDER_KEY = "ormelin_order_";

// As after a payment: the change of gold is kept with the purchase's id until the account has answered for it, so the
// purchase is consumed at once, and the same change reaches the account once however the run ends.
void grantGold(const std::string& productId, int gold, const Value& order)
{
    const std::string reason = order["reason"].isText()
                                   ? order["reason"].toText()
                                   : fmt::format("coins_level_{}", UserDataController::profile().maxLevel());
    AndroidMarketController& market = AndroidMarketController::getInstance();
    UserDataController::getInstance().changeCoinsOnce(market.grantId(productId), gold, reason);
    market.settleOwed(productId);
}

// False for a product that is not for sale, or not owed any more.
bool grantOne(const std::string& productId)
{
    AndroidMarketController& market = AndroidMarketController::getInstance();
    if (!market.isOwed(productId)) {
        return false;
    }
    const Value order = States::getData(States::key(ORDER_KEY, productId));
    const std::string kind = order["kind"].toText();
    if (productId == Transaction::SEVENTH_PIECE_PRODUCT) {
        log::debug("[OwedPurchases] granting the seventh slot, paid for earlier");
        SeventhSlot::unlock();
        market.settleOwed(productId);
        return true;
    }
    if (productId == Transaction::STARTER_PACK_PRODUCT || kind == Transaction::SUPER_PACK ||
        kind == Transaction::CHAMPIONS_PACK) {
        PackGrants::grantOwed(PackUtil::packOf(kind), productId);
        return true;
    }
    const TransactionOptionModel* package =
        TransactionController::getInstance().loadStoreData().getPackageByProductId(productId);
    if (!package || Transaction::isProduct(kind)) {
        return false;
    }
    log::debug("[OwedPurchases] granting {}, paid for earlier", productId);
    grantGold(productId, package->amount(), order);
    return true;
}

} // namespace

void OwedPurchases::noteOrder(std::string_view productId, std::string_view kind, std::string_view reason)
{
    States::setData(States::key(ORDER_KEY, productId), Record{{"kind", kind}, {"reason", reason}});
}

void OwedPurchases::grant()
{
    AndroidMarketController& market = AndroidMarketController::getInstance();
    if (market.owedAtStart().empty() || !PackGrants::isReadyToGrant()) {
        return;
    }
    const std::vector<std::string> owed = market.owedAtStart();
    for (const std::string& productId : owed) {
        market.forgetOwedAtStart(productId);
        // One at a time: the load of what is owned after its consumption grants the next.
        if (grantOne(productId)) {
            return;
        }
    }
}

} // namespace ormelin
