#pragma once

#include <string>

namespace ormelin {

// What the store's windows and the transaction flow share during a run.
struct StoreData {
    // Which offer the next opening shows in place of the gold store. Closing clears all four.
    static inline bool IS_STARTER_PACK = false;
    static inline bool IS_PROMOTION = false;
    static inline bool IS_POWER = false;
    static inline bool IS_BOOSTER = false;

    // The booster that IS_BOOSTER offers; the goal that IS_POWER helps with; and whether the power panel is to open
    // again after the offer.
    static inline std::string boosterName;
    static inline std::string goalType;
    static inline bool REOPEN_POWER = false;

    // The kind that the tiles request, and the two halves of an order's reason.
    static inline std::string transactionType;
    static inline std::string transactionOrigin;
    static inline std::string transactionReason;

    // The lives that are being bought.
    static inline int heartsValue = 0;

    // The highest level when the store was opened.
    static inline int maxLevel = 0;

    // The starter pack's offer has opened by itself in this run.
    static inline bool openStarterPack = false;
};

} // namespace ormelin
