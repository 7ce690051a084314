#pragma once

#include "drive/Driver.h"
#include "platform/core/Value.h"
#include "platform/vector/Container.h"

#include <gtest/gtest.h>

namespace support {

// A headless host of 480 x 800 on a temporary data folder, with its driver. The game itself is not started.
// For other options: `struct MapTest : HostTest { MapTest() : HostTest(withPixels()) {} };`
class HostTest : public testing::Test, public platform::Owner {
protected:
    explicit HostTest(const platform::HeadlessOptions& options = withoutPixels()) : driver(options) {}

    static platform::HeadlessOptions withPixels() { return {}; }

    static platform::HeadlessOptions withoutPixels()
    {
        platform::HeadlessOptions options;
        options.drawsPixels = false;
        return options;
    }

    // Starts the game for a guest whose store holds these values, with today's prize already seen.
    void startWith(const platform::Record& stored);

    // The first object of that name anywhere on the stage, or none.
    static std::shared_ptr<platform::vec::DisplayObject> findOnStage(std::string_view name);

    drive::Driver driver;
    platform::HeadlessHost& host = driver.host();
};

} // namespace support
