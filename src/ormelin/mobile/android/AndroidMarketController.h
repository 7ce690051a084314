#pragma once

#include "ormelin/transaction/TransactionOptionsModel.h"
#include "platform/services/Billing.h"

namespace ormelin {

// Buys from the app store, and answers each order with TransactionEvent::MOBILE_COMPLETE or MOBILE_FAIL. A purchase
// is consumed only once its grant is on the device, so one that was paid for but never granted is still owned, and
// counts as the next order of its product. An order that the app store leaves unanswered fails after a while.
class AndroidMarketController : public Singleton<AndroidMarketController> {
public:
    using Singleton::Singleton;

    void create();
    void start();
    bool available() const { return available_; }

    // The catalogue's entry of the coming order, for the records.
    void setPackage(const TransactionOptionModel& item) { item_ = item; }
    void callPurchase(const std::string& productId, const std::string& reason);

    // The app store's answer to the latest order is no longer awaited.
    void giveUpOrder();

    // The player has got what the latest purchase was for. It is consumed once that is on the device.
    void markGranted();

    // Whether a purchase of the product is owned, paid for and never granted.
    bool isOwed(std::string_view productId) const;

    // The id of the change of gold that grants the product's purchase, paid in this order or owed: the same in every
    // run, so that an account that has that gold is not given it again. Empty when there is no such purchase. Without a
    // product, of the purchase between its payment and its consumption.
    std::string grantId(std::string_view productId = {}) const;

    // Books such a purchase as granted by somebody other than its next order, and consumes it.
    void settleOwed(std::string_view productId);

    // Whether a purchase is between its payment and its consumption.
    bool isSettling() const { return purchase_ || consuming_ != Consuming::nothing; }

    // The products that were owed when this run first learnt what the player owns: paid for in an earlier run.
    const std::vector<std::string>& owedAtStart() const { return owedAtStart_; }
    void forgetOwedAtStart(std::string_view productId) { std::erase(owedAtStart_, productId); }

    // After each load of what the player owns.
    Signal<> inventoryLoaded;

private:
    using Purchase = Billing::Purchase;

    // Why a product is being consumed.
    enum class Consuming { nothing, grantedPurchase, grantedLeftover };

    void buy();
    void onNoAnswer();
    void onPurchaseSucceeded(const std::vector<Purchase>& purchases);
    void onPurchaseFailed();
    void onConsumeSucceeded(const std::string& productId);
    void onConsumeFailed();
    void sendRecords(const Purchase& purchase) const;
    std::vector<Purchase>::const_iterator findOwned(std::string_view productId) const;

    Billing* billing_ = nullptr;
    bool available_ = false;
    std::vector<Purchase> myPurchases_;
    bool hasLoadedInventory_ = false;
    std::vector<std::string> owedAtStart_;

    std::string productId_;
    std::string reason_;
    std::optional<TransactionOptionModel> item_;
    std::optional<Purchase> purchase_;
    bool isFromEarlierOrder_ = false;
    Consuming consuming_ = Consuming::nothing;
    Scope awaitingAnswer_{this};
};

} // namespace ormelin
