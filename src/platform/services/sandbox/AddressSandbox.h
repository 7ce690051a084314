#pragma once

#include "platform/services/AddressOpener.h"
#include "platform/services/sandbox/Sandbox.h"

namespace platform {

// Records every address. On a desktop, web addresses also go to the browser.
class AddressSandbox final : public Sandbox, public AddressOpener {
public:
    explicit AddressSandbox(bool hasDesktop) : Sandbox("address"), hasDesktop_(hasDesktop) {}

    void open(const std::string& url) override;

private:
    bool hasDesktop_;
};

} // namespace platform
