#pragma once

#include "ormelin/Prelude.h"
#include "velloqengine/events/Event.h"

namespace ormelin {

struct TransactionEvent : Event {
    static constexpr std::string_view REQUEST = "onTransactionRequest";
    static constexpr std::string_view COMPLETE = "onTransactionComplete";
    static constexpr std::string_view DENIED = "onTransactionDenied";
    static constexpr std::string_view ERROR = "onTransactionError";
    // The player has closed the store without buying. The hide that precedes COMPLETE is not this.
    static constexpr std::string_view ABANDONED = "onTransactionAbandoned";

    explicit TransactionEvent(std::string_view eventType, std::string_view kind = "", int amount = 0,
                              std::string_view context = "")
        : Event(eventType), transactionType(kind), value(amount), transactionContext(context)
    {
    }

    std::string transactionType;
    int value;
    std::string transactionContext;
};

} // namespace ormelin
