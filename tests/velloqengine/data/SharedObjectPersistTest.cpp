/*
 * Checks when values set in memory reach the store file, and what happens when the disk refuses
 * them. A test changes values through the singleton in a data folder of its own and compares what
 * it gives back with what a separately opened store reads from the file. Time is run by hand,
 * because a failed write is tried again later.
 */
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
        // Pending writes are finished first; then a second store reads the file itself, so the
        // result does not come from the singleton's memory.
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
    // A value set before init is gone after it.
    EXPECT_TRUE(persist.getData("early").isNone());

    persist.setData("gold", 0);
    EXPECT_EQ(persist.getData("gold"), Value(0));
    // A stored 0 is a value and must not be taken for a missing one.
    EXPECT_EQ(saved("gold"), Value(0));
    persist.setData("stars", 3, false);
    // Set without a flush, the value stays in memory even when everything is synced. The removal
    // below flushes and takes it along.
    EXPECT_TRUE(saved("stars").isNone());
    persist.removeData("gold");
    EXPECT_EQ(saved("stars"), Value(3));
    EXPECT_TRUE(saved("gold").isNone());
}

TEST_F(SharedObjectPersistTest, AnImmediateErrorIsRetriedOnce)
{
    persist.init("game");
    // At 0.5 seconds the retry still finds no folder and the value is not saved; at 0.05 the
    // folder is back in time. The long outage has to come first: it leaves the folder empty, and
    // fs::remove does not delete a directory with a file in it.
    for (const double outage : {0.5, 0.05}) {
        fs::remove(folder.path);
        persist.setData("gold", 5);
        support::runSeconds(outage);
        fs::create_directory(folder.path);
        support::runSeconds(0.5);
        EXPECT_EQ(saved("gold"), outage < 0.1 ? Value(5) : Value());
    }
}

// The ways a disk refuses the store: a directory where its new file goes, and the two that only a test can bring
// about for a process that may write anywhere.
enum class Refusal { blocked, full, readOnly };

struct RefusedWrite : SharedObjectPersistTest, testing::WithParamInterface<Refusal>, Owner {
    void refuse(bool isRefused) const
    {
        const fs::path inTheWay = folder.path / "game.store.new";
        switch (GetParam()) {
        case Refusal::blocked:
            // A directory with the name of the new file keeps that file from being written, and
            // removing it ends the refusal.
            isRefused ? fs::create_directory(inTheWay) : fs::remove(inTheWay);
            break;
        case Refusal::full:
        case Refusal::readOnly: {
            const auto fault = GetParam() == Refusal::full ? Store::DiskFault::full : Store::DiskFault::readOnly;
            Store::open("game")->simulate(isRefused ? fault : Store::DiskFault::none);
        }
        }
    }
};

TEST_P(RefusedWrite, LeavesTheValuesAsTheyWereOnBothSidesTellsOnceAndEndsWithTheNextGoodWrite)
{
    persist.init("game");
    int told = 0;
    persist.cannotSave.add({this, [&] { ++told; }});
    persist.setData("gold", 5);
    persist.setData("lives", 0);
    // Puts a good state on disk first, so that there is something the refused writes could damage.
    EXPECT_TRUE(persist.syncData());

    refuse(true);
    persist.setData("gold", 6);
    persist.setData("stars", 0);
    EXPECT_FALSE(persist.syncData());
    // Leaves time for the retry to fail as well. The second change and its wait are there to show
    // that the listener is not told again.
    support::runSeconds(0.5);
    persist.setData("gold", 7);
    support::runSeconds(0.5);
    EXPECT_FALSE(persist.syncData());
    EXPECT_EQ(told, 1);
    EXPECT_EQ(persist.getData("gold"), Value(7));
    EXPECT_EQ(persist.getData("lives"), Value(0));
    EXPECT_EQ(persist.getData("stars"), Value(0));
    // Opened without a sync before it, unlike in saved: the file must still hold the last good 5
    // while memory already gives 7.
    EXPECT_EQ(Store(folder.path / "game.store").get("gold"), Value(5));

    refuse(false);
    persist.setData("gold", 8);
    EXPECT_TRUE(persist.syncData());
    EXPECT_EQ(saved("gold"), Value(8));
    // Set during the refusal and not touched since, yet the next good write carries it too.
    EXPECT_EQ(saved("stars"), Value(0));
    EXPECT_EQ(told, 1);
}

INSTANTIATE_TEST_SUITE_P(Disk, RefusedWrite, testing::Values(Refusal::blocked, Refusal::full, Refusal::readOnly));

} // namespace
