#pragma once

#include "platform/core/Signal.h"

#include <string>
#include <vector>

namespace platform {

// The app store's billing service. Each call is answered by exactly one event, in a later frame.
class Billing {
public:
    struct Purchase {
        std::string productId;
        std::string orderId; // may be empty
        std::string purchaseToken;
        std::string signature;
    };

    virtual ~Billing() = default;

    virtual bool isSupported() const = 0;

    virtual void start() = 0;
    Signal<> serviceReady;
    Signal<> serviceNotSupported;

    // Gives what the player owns and has not consumed.
    virtual void loadInventory() = 0;
    Signal<const std::vector<Purchase>&> inventoryLoaded;

    // Cancelling is a failure, and so is buying what is owned. A failure gives the product id and a text.
    virtual void buy(const std::string& productId) = 0;
    Signal<const std::vector<Purchase>&> purchaseSucceeded;
    Signal<const std::string&, const std::string&> purchaseFailed;

    virtual void consume(const std::string& productId) = 0;
    Signal<const std::string&> consumeSucceeded;
    Signal<const std::string&, const std::string&> consumeFailed;
};

} // namespace platform
