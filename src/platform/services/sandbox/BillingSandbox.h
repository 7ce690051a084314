#pragma once

#include "platform/services/Billing.h"
#include "platform/services/sandbox/Sandbox.h"

namespace platform {

// Sells without money. It asks in a dialog, unless a command has set the answer. Commands:
// "next approve|cancel|fail|no-order-id|empty|silent" (the last takes the payment and never answers),
// "consume fail" (the next one), "supported on|off", "owned". While it fails, the service does not start.
class BillingSandbox final : public Sandbox, public Billing {
public:
    BillingSandbox();

    bool isSupported() const override { return !state("isUnsupported").toBool(); }
    void start() override;
    void loadInventory() override;
    void buy(const std::string& productId) override;
    void consume(const std::string& productId) override;

private:
    void answer(const std::string& productId, const std::string& outcome);
    Purchase sell(const std::string& productId, bool hasOrderId);

    std::string nextOutcome_;
    bool failsNextConsumption_ = false;
};

} // namespace platform
