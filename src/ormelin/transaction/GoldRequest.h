#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

// A request for the gold to pay for something, and the wait for its outcome. The wait ends with the first outcome,
// when the player leaves the store without buying, or with the holder's callbacks: a later purchase is not this one.
class GoldRequest {
public:
    explicit GoldRequest(const Owner* holder) : wait_(holder) {}

    // Replaces a request that is still waiting. The type is one of Transaction's; the callback learns whether gold
    // was bought, and is not called when the player leaves the store.
    void send(std::string_view type, int price, std::string_view context, const Callback<bool>& callback);
    void cancel() { wait_.dropCallbacks(); }

private:
    Scope wait_;
};

} // namespace ormelin
