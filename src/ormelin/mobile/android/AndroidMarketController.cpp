#include "ormelin/mobile/android/AndroidMarketController.h"

#include "ormelin/display/NoticeView.h"
#include "ormelin/language/LanguageKey.h"
#include "ormelin/mobile/DeviceNetController.h"
#include "ormelin/mobile/marketing/AppsFlyerController.h"
#include "ormelin/mobile/persist/States.h"
#include "ormelin/mobile/tracking/GameAnalyticsController.h"
#include "ormelin/mobile/tracking/MobileTracking.h"
#include "ormelin/net/ConnectionErrorView.h"
#include "ormelin/transaction/TransactionEvent.h"
#include "platform/services/Services.h"
#include "platform/storage/Store.h"
#include "platform/tween/Tween.h"
#include "velloqengine/data/SharedObjectPersist.h"
#include "velloqengine/events/EventBroadcaster.h"
#include "velloqengine/net/loader/DataLoaderEvent.h"

namespace ormelin {

namespace {

using Market = AndroidMarketController;

// Followed by a product id: the token of its purchase that is granted but not consumed yet.
constexpr std::string_view GRANTED_TOKEN = "ormelin_granted_purchase_";

// Followed by a purchase's token: the id of the change of gold that grants it.
constexpr std::string_view GRANT_ID = "purchase-";

// Of the game in front: a payment takes place in the app store's own window, while the game is behind it.
constexpr double ANSWER_SECONDS = 60;

void answer(std::string_view type)
{
    EventBroadcaster::broadcastEvent(TransactionEvent(type));
}

} // namespace

void AndroidMarketController::create()
{
    Billing* billing = deviceServices().billing;
    if (!billing || !billing->isSupported()) {
        log::debug("[AndroidMarketController] billing is not supported");
        return;
    }
    billing_ = billing;
    billing_->serviceReady.add({this, [this] {
                                    available_ = true;
                                    billing_->loadInventory();
                                }});
    billing_->inventoryLoaded.add({this, [this](const std::vector<Purchase>& owned) {
                                       myPurchases_ = owned;
                                       if (!std::exchange(hasLoadedInventory_, true)) {
                                           for (const Purchase& purchase : owned) {
                                               // Without an order id, it is no complete purchase.
                                               if (!purchase.orderId.empty() && isOwed(purchase.productId)) {
                                                   owedAtStart_.push_back(purchase.productId);
                                               }
                                           }
                                       }
                                       inventoryLoaded.emit();
                                   }});
    billing_->purchaseSucceeded.add({this, &Market::onPurchaseSucceeded});
    billing_->purchaseFailed.add({this, [this](const std::string& productId, const std::string&) {
                                      // A late failure of an order given up is no answer to the one that waits.
                                      if (productId == productId_) {
                                          awaitingAnswer_.dropCallbacks();
                                          onPurchaseFailed();
                                      }
                                  }});
    billing_->consumeSucceeded.add({this, &Market::onConsumeSucceeded});
    billing_->consumeFailed.add({this, &Market::onConsumeFailed});
    start();
}

void AndroidMarketController::start()
{
    if (billing_ && !available_) {
        billing_->start();
    }
}

void AndroidMarketController::callPurchase(const std::string& productId, const std::string& reason)
{
    const bool isOnline = DeviceNetController::hasInternet();
    if (!isOnline) {
        ConnectionErrorView::create();
    }
    if (!isOnline || !available_) {
        answer(TransactionEvent::MOBILE_FAIL);
        return;
    }
    productId_ = productId;
    reason_ = reason;
    if (item_) {
        GameAnalyticsController::getInstance().trackDesignEvent("StoreWindow:Buy " + item_->title);
    }

    const auto owned = findOwned(productId);
    if (owned == myPurchases_.end()) {
        buy();
        return;
    }
    if (States::getData(States::key(GRANTED_TOKEN, productId)) == owned->purchaseToken) {
        consuming_ = Consuming::grantedLeftover;
        billing_->consume(productId);
        return;
    }

    // Paid for earlier and never granted. Like a new purchase, it is consumed only after its grant.
    purchase_ = *owned;
    isFromEarlierOrder_ = true;
    answer(TransactionEvent::MOBILE_COMPLETE);
}

void AndroidMarketController::buy()
{
    billing_->buy(productId_);
    DataLoaderEvent::raise();
    delayedCall(ANSWER_SECONDS, {&awaitingAnswer_, [this] { onNoAnswer(); }});
}

void AndroidMarketController::giveUpOrder()
{
    productId_.clear();
    awaitingAnswer_.dropCallbacks();
}

// The payment may have been taken all the same. The product is then owned, and granted at the next start, or by
// the next order of it.
void AndroidMarketController::onNoAnswer()
{
    log::warning("[AndroidMarketController] the app store has not answered the order of {}", productId_);
    productId_.clear();
    onPurchaseFailed();
    NoticeView::create(LanguageKey::STORE_NO_ANSWER_ORM, LanguageKey::STORE_NO_ANSWER_TEXT_ORM);
}

void AndroidMarketController::onPurchaseSucceeded(const std::vector<Purchase>& purchases)
{
    // The late answer to an order given up: the product stays owned, and counts as its next order.
    if (!purchases.empty() && purchases.front().productId != productId_) {
        billing_->loadInventory();
        return;
    }
    awaitingAnswer_.dropCallbacks();
    if (purchases.empty() || purchases.front().orderId.empty()) {
        onPurchaseFailed();
        return;
    }
    purchase_ = purchases.front();
    isFromEarlierOrder_ = false;
    answer(TransactionEvent::MOBILE_COMPLETE);
    DataLoaderEvent::lower();
}

// The product may be owned all the same, and must then be found by the next order.
void AndroidMarketController::onPurchaseFailed()
{
    billing_->loadInventory();
    answer(TransactionEvent::MOBILE_FAIL);
    DataLoaderEvent::lower();
}

void AndroidMarketController::markGranted()
{
    if (purchase_) {
        // Not sooner: a paying player is offered no starter pack, and could not claim one that was cut short.
        States::setData(States::USER_PAYING, true);
        States::setData(States::key(GRANTED_TOKEN, purchase_->productId), purchase_->purchaseToken);
        if (!SharedObjectPersist::getInstance().syncData()) {
            // Once consumed, it could not be granted again, and the device has not kept this grant.
            log::warning("[AndroidMarketController] {} stays owed: its grant is not saved", purchase_->productId);
            purchase_.reset();
            billing_->loadInventory();
            return;
        }
        consuming_ = Consuming::grantedPurchase;
        billing_->consume(purchase_->productId);
    }
}

bool AndroidMarketController::isOwed(std::string_view productId) const
{
    const auto owned = findOwned(productId);
    return owned != myPurchases_.end() &&
           States::getData(States::key(GRANTED_TOKEN, productId)) != owned->purchaseToken;
}

std::string AndroidMarketController::grantId(std::string_view productId) const
{
    if (purchase_ && (productId.empty() || purchase_->productId == productId)) {
        return std::string(GRANT_ID) + purchase_->purchaseToken;
    }
    const auto owned = findOwned(productId);
    return owned != myPurchases_.end() ? std::string(GRANT_ID) + owned->purchaseToken : std::string();
}

void AndroidMarketController::settleOwed(std::string_view productId)
{
    if (isSettling() || !isOwed(productId)) {
        return;
    }
    purchase_ = *findOwned(productId);
    isFromEarlierOrder_ = true;
    markGranted();
}

std::vector<Billing::Purchase>::const_iterator AndroidMarketController::findOwned(std::string_view productId) const
{
    return std::ranges::find(myPurchases_, productId, &Purchase::productId);
}

void AndroidMarketController::onConsumeSucceeded(const std::string& productId)
{
    billing_->loadInventory();
    // Until the new list comes, the old one must not offer it as owed.
    std::erase_if(myPurchases_, [&](const Purchase& owned) { return owned.productId == productId; });

    // The token is forgotten only when the store has booked the consumption.
    Store::syncAll();
    States::setData(States::key(GRANTED_TOKEN, productId), {});

    const Consuming ended = std::exchange(consuming_, Consuming::nothing);
    if (const auto purchase = std::exchange(purchase_, {}); purchase && ended == Consuming::grantedPurchase) {
        sendRecords(*purchase);
    } else if (ended == Consuming::grantedLeftover) {
        buy();
    }
}

void AndroidMarketController::onConsumeFailed()
{
    billing_->loadInventory();
    const Consuming ended = std::exchange(consuming_, Consuming::nothing);
    if (const auto purchase = std::exchange(purchase_, {}); purchase && ended == Consuming::grantedPurchase) {
        // It was paid and granted; the later, silent consumption will not know what it was for.
        sendRecords(*purchase);
    } else {
        answer(TransactionEvent::MOBILE_FAIL);
    }
}

void AndroidMarketController::sendRecords(const Purchase& purchase) const
{
    if (isFromEarlierOrder_) {
        return;
    }
    MobileTracking::getInstance().saveOrder(purchase.productId, reason_, purchase.orderId, purchase.purchaseToken);
    if (!item_) {
        return;
    }
    const Record receipt{
        {"store", "google_play"}, {"receipt", purchase.purchaseToken}, {"signature", purchase.signature}};
    GameAnalyticsController::getInstance().trackBusinessEvent("Product", item_->title, item_->price, item_->currency,
                                                              reason_, receipt);
    AppsFlyerController::getInstance().trackPurchase(purchase.productId, "purchase", item_->price, item_->currency);
    if (SocialNetwork* social = deviceServices().social) {
        social->logPurchase({item_->currency, purchase.productId, purchase.productId, "1", "product", item_->price});
    }
}

} // namespace ormelin
