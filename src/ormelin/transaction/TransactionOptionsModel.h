#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

// A product or a gold package.
struct TransactionOptionModel {
    std::string packageID;
    std::string title;
    double price = 0;
    std::string currency;

    // Gold bars, and those that come free with them.
    int quantity = 0;
    int free = 0;

    int amount() const { return quantity + free; }
};

// What money buys: the products in both currencies, and the gold packages in the device's currency (see
// StoreCurrencyUtil), named in the language that is current when it is made.
class TransactionOptionsModel {
public:
    TransactionOptionsModel();

    // The package of exactly that amount, else the first that covers it, else null.
    const TransactionOptionModel* getBestOptionForCost(int bars) const;

    // Null for an unknown id.
    const TransactionOptionModel* getOptionById(std::string_view id) const;

    // The app store's product id of a gold package.
    static std::string productIdOf(const TransactionOptionModel& package);

    // A product (Transaction::SEVENTH_PIECE, STARTER_PACK, SUPER_PACK or CHAMPIONS_PACK) in the device's currency, as
    // its offer shows it and the billing layer records it. Throws std::invalid_argument for another kind.
    static TransactionOptionModel getProduct(std::string_view kind);

    // The gold package sold under the product id, or null.
    const TransactionOptionModel* getPackageByProductId(std::string_view productId) const;

    // From the smallest to the largest.
    std::vector<TransactionOptionModel> vCurrencyOptions;
    std::vector<TransactionOptionModel> vProductOptions;
};

} // namespace ormelin
