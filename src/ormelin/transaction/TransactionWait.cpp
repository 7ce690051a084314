/*
 * Turns the answer events of a request into one callback: the listeners and the waiting mark
 * belong to one scope, so dropping it ends them together.
 */
#include "ormelin/transaction/TransactionWait.h"

#include "velloqengine/events/EventBroadcaster.h"

namespace ormelin {

void TransactionWait::request(std::string_view kind, int value, std::string_view context, Callback<> onComplete, Callback<> onDenied)
{
    cancel();
    // Does nothing when called; isWaiting() tests it.
    waiting_ = {&listening_, [] {}};
    const auto endOn = [this](std::string_view type, const Callback<>& callback) {
        EventBroadcaster::addEventListener(type, {&listening_, [this, callback] {
                                                      // Before the callback, so that a new request made
                                                      // there is not cancelled.
                                                      cancel();
                                                      callback();
                                                  }});
    };
    endOn(TransactionEvent::COMPLETE, onComplete);
    endOn(TransactionEvent::DENIED, onDenied);
    endOn(TransactionEvent::ERROR, onDenied);

    // An order for a product stands whatever happens to the store.
    if (!Transaction::isProduct(kind)) {
        endOn(TransactionEvent::ABANDONED, {});
    }
    // Last, since an answer can come within this call, and a listener added later would miss it.
    EventBroadcaster::broadcastEvent(TransactionEvent(TransactionEvent::REQUEST, kind, value, context));
}

void TransactionWait::cancel()
{
    listening_.dropCallbacks();
}

} // namespace ormelin
