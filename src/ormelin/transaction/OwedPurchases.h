#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

// Purchases that were paid for in an earlier run and never granted, because the game died or the app store answered
// too late. Each is granted once, early in the next run: gold packages, packs and the seventh slot.
struct OwedPurchases {
    // Before an order reaches the app store: what it is for, in case its grant never comes.
    static void noteOrder(std::string_view productId, std::string_view kind, std::string_view reason);

    // For when the map shows and when the owned purchases have loaded.
    static void grant();
};

} // namespace ormelin
