#pragma once

namespace ormelin {

struct TransactionData {
    // A window of the store is on the screen.
    static inline bool isGoldOpened = false;
};

} // namespace ormelin
