/*
 * Broadcasts an order on the bus and turns the first outcome event into one call of the callback.
 */
#include "ormelin/transaction/GoldRequest.h"

#include "ormelin/transaction/Transaction.h"
#include "ormelin/transaction/TransactionEvent.h"
#include "velloqengine/events/EventBroadcaster.h"

namespace ormelin {

void GoldRequest::send(std::string_view type, int price, std::string_view context, const Callback<bool>& callback)
{
    cancel();
    const auto endWith = [this](std::string_view eventType, Callback<> outcome) {
        EventBroadcaster::addEventListener(eventType, {&wait_, [this, outcome = std::move(outcome)] {
                                                           // Ends the wait for the other outcomes too, and does
                                                           // so before the callback, so that a new request sent
                                                           // from there keeps its listeners.
                                                           cancel();
                                                           outcome();
                                                       }});
    };
    endWith(TransactionEvent::COMPLETE, callback.with(true));
    endWith(TransactionEvent::DENIED, callback.with(false));
    endWith(TransactionEvent::ERROR, callback.with(false));

    // An order for a product stands whatever happens to the store.
    if (!Transaction::isProduct(type)) {
        // Leaving the store ends the wait with an empty callback.
        endWith(TransactionEvent::ABANDONED, {});
    }
    // Sent last, because an outcome broadcast during this call would otherwise find no listener.
    EventBroadcaster::broadcastEvent(TransactionEvent(TransactionEvent::REQUEST, type, price, context));
}

} // namespace ormelin
