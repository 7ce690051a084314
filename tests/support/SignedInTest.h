#pragma once

#include "platform/services/Device.h"
#include "support/OnlineTest.h"

#include <algorithm>

namespace support {

// Bruno, at level 24 with 350 gold, signed in on the map. A test that needs more of the server sets it up in its own
// SetUp before calling this one.
class SignedInTest : public OnlineTest {
protected:
    void SetUp() override
    {
        server.control(R"(account 1002 {"daily": {"received": "true", "days": 1}})");
        platform::runSandboxCommand({"social", "signin", "1002"});
        driver.start();

        // Declines start-up's offer to send lives.
        press("$close");
    }

    void press(std::string_view button)
    {
        driver.tapWhenReady(button, 30);
        driver.wait(1);
    }

    auto callsOf(std::string_view service) const { return std::ranges::count(server.services(), service); }
};

} // namespace support
