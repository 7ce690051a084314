#pragma once

#include "ormelin/transaction/Transaction.h"
#include "ormelin/transaction/TransactionEvent.h"

namespace ormelin {

// A requester's wait for the answer to one request; a member of the requester, `TransactionWait wait_{this};`.
// It ends with the first answer, with its holder, or when the player closes the store without buying.
class TransactionWait {
public:
    explicit TransactionWait(const Owner* holder) : listening_(holder) {}

    // Listens, in place of any earlier wait, and sends the request. Lives may be answered before this returns.
    void request(std::string_view kind, int value, std::string_view context, Callback<> onComplete, Callback<> onDenied = {});

    void cancel();
    bool isWaiting() const { return bool(waiting_); }

private:
    Scope listening_;
    Callback<> waiting_;
};

} // namespace ormelin
