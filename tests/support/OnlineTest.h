#pragma once

#include "support/GameServer.h"
#include "support/HostTest.h"

namespace support {

// A base of its own, so that the server runs before the host that needs its address.
struct WithServer {
    GameServer server;
};

// A headless host without pixels that talks to a stand-in server of its own. The game itself is not started.
class OnlineTest : public WithServer, public HostTest {
protected:
    OnlineTest() : HostTest(online(server)) {}

    static platform::HeadlessOptions online(const GameServer& gameServer)
    {
        platform::HeadlessOptions options = withoutPixels();
        options.serverUrl = gameServer.url();
        return options;
    }
};

} // namespace support
