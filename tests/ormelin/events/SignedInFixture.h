#pragma once

#include "ormelin/Prelude.h"
#include "platform/services/Device.h"
#include "support/GameServer.h"
#include "support/HostTest.h"

#include <gmock/gmock.h>

namespace ormelin {

// The server has to be there before the host.
struct WithServer {
    support::GameServer server;
};

// Bruno, at level 24 with 350 gold, on the map.
struct SignedInFixture : WithServer, support::HostTest {
    SignedInFixture() : HostTest(online(server)) {}

    static HeadlessOptions online(const support::GameServer& gameServer)
    {
        HeadlessOptions options = withoutPixels();
        options.serverUrl = gameServer.url();
        return options;
    }

    void SetUp() override
    {
        server.control(R"(account 1002 {"daily": {"received": "true", "days": 1}})");
        runSandboxCommand({"social", "signin", "1002"});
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

} // namespace ormelin
