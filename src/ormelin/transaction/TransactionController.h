#pragma once

#include "ormelin/transaction/TransactionOptionsModel.h"

namespace ormelin {

struct TransactionEvent;

// Answers every request: it pays lives from the balance, leads to the store for gold that is missing, orders from
// the billing layer, and credits what was bought. It holds one request at a time, and spends gold only on lives.
class TransactionController : public Singleton<TransactionController> {
public:
    using Singleton::Singleton;

    void init();

    // The catalogue, built when it is first needed.
    const TransactionOptionsModel& loadStoreData();

    // The next need builds it anew, in the language of that moment.
    void dropModel() { model_.reset(); }

    // Whether an order is with the billing layer, or its answer is on the way.
    bool isPurchasing() const { return isPurchasing_; }

private:
    void onRequest(const TransactionEvent& request);
    void openStore(const TransactionEvent& request);
    void chooseOrigin();
    void payHearts();

    void purchase();
    void onPurchased();
    void onPurchaseFailed();
    void giveUpOrder();
    void stopListeningToBilling();
    void complete();
    void answerComplete(int value, bool isProduct);
    void changeGold(int difference, bool sync, const Callback<>& onSaved = {}) const;

    std::optional<TransactionOptionsModel> model_;

    // The current request. Origin and complement together are the reason in the gold log.
    std::string kind_;
    int value_ = 0;
    std::string origin_;
    std::string complement_;
    std::string productId_;
    int packageGold_ = 0;
    bool isPurchasing_ = false;
    Scope waitingOrder_{this};
};

} // namespace ormelin
