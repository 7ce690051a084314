#pragma once

#include "ormelin/data/user/UserDataController.h"
#include "ormelin/mobile/persist/States.h"
#include "support/OnlineTest.h"

#include <gmock/gmock.h>

namespace ormelin {

// The real game, with a server of its own.
struct ShellFixture : support::OnlineTest {
    // As a guest on the map, with these values in the store.
    void start(const Record& stored = {})
    {
        Record values = stored;
        values.try_emplace(std::string(States::USER_DATA_MAX_LEVEL), 4);
        startWith(values);
        ASSERT_TRUE(driver.waitUntil([this] { return driver.hasButton("settings") && !driver.isBusy(); }, 30));
        driver.wait(1);
        takeCalls();
    }

    // The server's calls since the last time, once those under way have arrived.
    List takeCalls()
    {
        driver.wait(0.1);
        const List calls = server.calls();
        return {calls.begin() + std::exchange(callsSeen_, std::ssize(calls)), calls.end()};
    }

    static UserDataController& player() { return UserDataController::getInstance(); }
    static UserDataModel& profile() { return UserDataController::profile(); }

private:
    std::ptrdiff_t callsSeen_ = 0;
};

} // namespace ormelin
