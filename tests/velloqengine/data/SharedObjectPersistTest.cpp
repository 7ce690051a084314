#include "velloqengine/data/SharedObjectPersist.h"

#include "support/DataFolder.h"
#include "support/Time.h"

#include <gtest/gtest.h>

using namespace velloqengine;
namespace fs = std::filesystem;

namespace {

struct SharedObjectPersistTest : testing::Test {
    Value saved(std::string_view key) const
    {
        Store::syncAll();
        return Store(folder.path / "game.store").get(key);
    }

    support::DataFolder folder;
    SharedObjectPersist& persist = SharedObjectPersist::getInstance();
};

TEST_F(SharedObjectPersistTest, WritesReachTheDeviceWithAFlush)
{
    persist.setData("early", 1);
    persist.init("game");
    EXPECT_TRUE(persist.getData("early").isNone());

    persist.setData("gold", 0);
    EXPECT_EQ(persist.getData("gold"), Value(0));
    EXPECT_EQ(saved("gold"), Value(0));
    persist.setData("stars", 3, false);
    EXPECT_TRUE(saved("stars").isNone());
    persist.removeData("gold");
    EXPECT_EQ(saved("stars"), Value(3));
    EXPECT_TRUE(saved("gold").isNone());
}

TEST_F(SharedObjectPersistTest, AnImmediateErrorIsRetriedOnce)
{
    persist.init("game");
    for (const double outage : {0.5, 0.05}) {
        fs::remove(folder.path);
        persist.setData("gold", 5);
        support::runSeconds(outage);
        fs::create_directory(folder.path);
        support::runSeconds(0.5);
        EXPECT_EQ(saved("gold"), outage < 0.1 ? Value(5) : Value());
    }
}

TEST_F(SharedObjectPersistTest, ADeferredFailureClosesTheStore)
{
    persist.init("game");
    persist.setData("gold", 5);
    persist.setData("lives", 0);
    fs::remove(folder.path);
    Store::syncAll();

    persist.setData("gold", 6);
    EXPECT_EQ(persist.getData("gold"), Value(5));
    EXPECT_TRUE(persist.getData("lives").isNone());
}

} // namespace
