/*
 * Asks for the connection box several times while the device is offline, then brings the network
 * back, to see which action runs and what stays on screen.
 */
#include "ShellFixture.h"
#include "ormelin/net/ConnectionCheckerController.h"
#include "platform/services/Device.h"

using namespace ormelin;
using testing::ElementsAre;

namespace {

using ConnectionCheck = ShellFixture;

TEST_F(ConnectionCheck, OneBoxStaysUntilItIsClosedAndTheLatestActionRunsOnceTheNetworkIsBack)
{
    start();
    setDeviceOnline(false);
    std::vector<int> ran;
    for (const int number : {1, 2}) {
        ConnectionCheckerController::getInstance().showView({this, [&ran, number] { ran.push_back(number); }});
    }
    // A request without an action must not displace the one that waits: 2 still runs afterwards,
    // and 1, which it replaced, does not.
    ConnectionCheckerController::getInstance().showView({});
    driver.wait(3);
    EXPECT_TRUE(ran.empty());

    setDeviceOnline(true);
    driver.wait(3);
    EXPECT_THAT(ran, ElementsAre(2));
    EXPECT_THAT(driver.windows(), ElementsAre("ConnectionErrorView"));
    EXPECT_FALSE(driver.hasButton("level_4"));

    driver.tapWhenReady("$cancel");
    EXPECT_TRUE(driver.waitUntil([this] { return driver.hasButton("level_4"); }));
}

} // namespace
