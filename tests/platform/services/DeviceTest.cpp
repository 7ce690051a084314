/*
 * Exercises the simulated device services: reachability, local notifications, achievements and
 * error tracking. Tests act on the device through its services and through sandbox commands, which
 * show or change what a real device would. Events are queued and reach their listeners when frames
 * run, so a test runs frames before it looks at what was heard. Notifications are also checked
 * across a stop and a restart of the device.
 */
#include "platform/services/Device.h"

#include "platform/services/Services.h"
#include "support/DataFolder.h"
#include "support/Present.h"
#include "support/ReportedErrors.h"
#include "support/Time.h"

#include <gmock/gmock.h>

using namespace platform;

namespace {

struct DeviceTest : testing::Test, Owner {
    DeviceTest() { startDevice({}); }
    // Runs before the members are destroyed, so the device stops while its data folder still
    // exists.
    ~DeviceTest() override { stopDevice(); }

    void schedule(int id, int seconds, const char* code)
    {
        // The due time is on the wall clock, in milliseconds. The code travels in extra, by which
        // the tests tell notifications apart, and the body holds characters that markup would
        // treat specially.
        services.core->scheduleNotification({.id = id,
                                             .due = Date(Date::now().millis() + seconds * int64_t{1000}),
                                             .title = "Lives",
                                             .body = "Full <again> & ready",
                                             .extra = code});
    }

    support::DataFolder folder;
    // Used across stopDevice() and startDevice() without being fetched again.
    DeviceServices& services = deviceServices();
};

TEST_F(DeviceTest, WithoutAServerItIsOfflineUntilSwitched)
{
    std::vector<bool> changes;
    services.core->reachabilityChanged.add({this, [&](bool isOnline) { changes.push_back(isOnline); }});
    EXPECT_FALSE(services.core->isNetworkReachable());
    setDeviceOnline(true);
    // Switching to the state it already has is no change, so one event is expected rather than
    // two.
    setDeviceOnline(true);
    EXPECT_TRUE(services.core->isNetworkReachable());
    // The state itself has changed at once, but the listeners hear of it only with the next frame.
    EXPECT_TRUE(changes.empty());
    support::runFrames();
    EXPECT_EQ(changes, std::vector{true});
}

TEST_F(DeviceTest, NotificationsOutliveTheDeviceAndArriveByWhereTheGameIs)
{
    schedule(3, 30, "background");
    schedule(2, 15, "replaced");
    // The same id replaces the earlier entry: number 2 is due at 20 seconds, no longer at 15.
    schedule(2, 20, "front");
    schedule(1, 10, "not running");
    schedule(4, 21, "cancelled");
    services.core->cancelNotification(4);
    stopDevice();
    // Nineteen seconds pass while the device is stopped. Number 1, due at 10, falls in that gap;
    // number 2 comes due one second after the restart, and number 3 after eleven, by when the game
    // is in the background.
    Clock::shiftWall(19'000);
    startDevice({});

    List heard;
    const auto hear = [&](const LocalNotification& notification) { heard.push_back(notification.extra); };
    services.core->notificationReceived.add({this, hear});
    services.core->resumedFromNotification.add({this, hear});
    support::runSeconds(3);
    setDeviceInBackground(true);
    support::runSeconds(10);
    EXPECT_EQ(heard, List{"front"});
    // Only "front" came due with the game in front and went straight to it. "not running" and
    // "background" were shown instead.
    EXPECT_EQ(runSandboxCommand({"core", "notifications"})["shown"].size(), 2u);

    runSandboxCommand({"core", "open", "3"});
    support::runFrames();
    EXPECT_EQ(heard, (List{"front", "background"}));
    // Opening a notification takes it off the list, so it cannot be opened twice.
    EXPECT_THROW(runSandboxCommand({"core", "open", "3"}), std::invalid_argument);
}

TEST_F(DeviceTest, ADesktopThatDoesNotAnswerLeavesNotificationsToTheSandbox)
{
    // Nothing listens at this address. The device is restarted with a desktop asked for, and the
    // notifications must still turn up in the sandbox.
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent", 1);
    stopDevice();
    startDevice({.hasDesktop = true});
    setDeviceInBackground(true);
    schedule(1, 1, "due");
    schedule(2, 2, "later");
    support::runSeconds(3);
    EXPECT_EQ(runSandboxCommand({"core", "notifications"})["shown"].size(), 2u);

    List heard;
    services.core->resumedFromNotification.add(
        {this, [&](const LocalNotification& notification) { heard.push_back(notification.extra); }});
    runSandboxCommand({"core", "open", "2"});
    support::runFrames();
    EXPECT_EQ(heard, List{"later"});
}

TEST_F(DeviceTest, UnlocksAreKeptOnceAndCanBeRefused)
{
    services.games->unlockAchievement("owls");
    services.games->unlockAchievement("owls");
    runSandboxCommand({"games", "fail", "on"});
    EXPECT_THROW(services.games->unlockAchievement("boxes"), std::runtime_error);
    // The repeated unlock left a single entry, and the refused "boxes" left none.
    EXPECT_EQ(runSandboxCommand({"games", "unlocked"})["unlocked"].list(), List{"owls"});
    EXPECT_THROW(runSandboxCommand({"games", "fly"}), std::invalid_argument);
    EXPECT_THROW(runSandboxCommand({}), std::invalid_argument);
}

TEST_F(DeviceTest, TheErrorTrackerHearsReportsOnceStartedAndKeepsNoSecret)
{
    const support::ReportedErrors expected;
    reportError("too early");
    services.errorTracker->start("SECRET", "android");
    reportError("uncaught");
    services.errorTracker->report("GET /?access_token=SECRET");
    // The two reports made after start(); the one made before it is not among them.
    EXPECT_EQ(runSandboxCommand({"errors", "calls"})["calls"].size(), 2u);

    // Stores are written in the background, so the file is read only after everything has been
    // synced.
    Store::syncAll();
    const std::string saved = support::present(readFile(folder.path / "sandbox_errors.store"));
    EXPECT_THAT(saved, testing::HasSubstr("uncaught"));
    // The word was passed both as the token to start() and inside a reported message, and neither
    // use may reach the file.
    EXPECT_THAT(saved, testing::Not(testing::HasSubstr("SECRET")));
}

} // namespace
