#pragma once

#include "ormelin/Prelude.h"
#include "velloqengine/events/Event.h"

namespace ormelin {

// A request for gold or for a product, and its answers. An answer names no request; GoldRequest is the usual
// way to ask and to wait.
struct TransactionEvent : Event {
    static constexpr std::string_view REQUEST = "onTransactionRequest";
    static constexpr std::string_view COMPLETE = "onTransactionComplete";
    static constexpr std::string_view DENIED = "onTransactionDenied";
    static constexpr std::string_view ERROR = "onTransactionError";

    // No answer, but the end of the wait for one: the player has closed the store without buying.
    static constexpr std::string_view ABANDONED = "onTransactionAbandoned";

    // From the billing layer to the transaction flow.
    static constexpr std::string_view MOBILE_COMPLETE = "onMobileTransactionProcessComplete";
    static constexpr std::string_view MOBILE_FAIL = "onMobileTransactionProcessFail";

    explicit TransactionEvent(std::string_view eventType, std::string_view kind = "", int amount = 0,
                              std::string_view context = "")
        : Event(eventType), transactionType(kind), value(amount), transactionContext(context)
    {
    }

    std::string transactionType;
    int value;
    std::string transactionContext;

    // A store tile's value is a number of gold bars, whatever the kind.
    bool isFromTile = false;
};

} // namespace ormelin
