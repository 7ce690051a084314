/*
 * Plays the chest event on the map against a scripted server: joining, stepping through the
 * chests, opening one and running out of time. A test prepares the server first, then announce
 * starts the event and the test group and rebuilds the map. The checks compare windows, texts and
 * buttons with the progress that the server keeps and the units in the inventory.
 */
#include "ormelin/data/user/UserDataController.h"
#include "ormelin/event/EventController.h"
#include "ormelin/event/chest/ChestEventController.h"
#include "ormelin/game/inventory/InventoryController.h"
#include "ormelin/game/inventory/InventoryItemModel.h"
#include "ormelin/map/MapController.h"
#include "ormelin/test/ABTestController.h"
#include "support/SignedInTest.h"
#include "velloqengine/device/DeviceUtil.h"

#include <gmock/gmock.h>

namespace ormelin {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

struct ChestEvent : support::SignedInTest {
    // Turns the switches that are off on the device: the list of events, the test group and, if asked, the device's.
    void announce(int secondsLeft, bool isTouch = false)
    {
        // Both replies have to be in place before the init calls below, and the wait after those
        // gives the answers time to arrive.
        server.control(fmt::format(R"(events [{{"id": "e1", "type": "chest", "timeLeft": {}}}])", secondsLeft));
        server.control(R"(reply AbTest/list {"tests": [{"id": "chest_event", "group": "B"}]})");
        DeviceUtil::isTouch = isTouch;
        EventController::getInstance().init();
        ABTestController::getInstance().init();
        driver.wait(1);
        showMap();
    }

    void joinedAt(int level)
    {
        // Saved before announce, this makes the event go on from the given level instead of
        // joining at the player's own 24.
        server.control(fmt::format(
            R"(call 1002 Event/save_progress {{"data": {{"id": "e1", "progress": {{"level": {}}}}}}})", level));
    }

    void showMap()
    {
        MapController::getInstance().reset();
        driver.wait(4);
    }

    Value progress() const
    {
        return server.control("call 1002 Event/get_progress")["reply"]["progress"][0]["progress"];
    }
    static int units(std::string_view id)
    {
        const auto item = InventoryController::getInstance().findItem(id);
        // An item that is not in the inventory yet counts with its starting units, so a first
        // grant still shows as a difference of 1.
        return item ? item->quantity() : InventoryController::STARTING_UNITS;
    }

    static ChestEventController& chests() { return ChestEventController::getInstance(); }
};

TEST_F(ChestEvent, StaysOffOnTheDevice)
{
    EXPECT_EQ(callsOf("Event/get_active"), 0);
    EXPECT_EQ(callsOf("Event/get_progress"), 0);

    // The event list and the group are both set here, so the touch setting alone has to keep the
    // event off.
    announce(3600, true);
    EXPECT_EQ(callsOf("Event/save_progress"), 0);
    EXPECT_FALSE(chests().hasChest(26, 25));
}

TEST_F(ChestEvent, JoiningPutsThreeChestsAheadWhoseWindowStepsThroughThem)
{
    announce(3600);
    EXPECT_EQ(progress()["level"].toInt(), 24);

    press("chest_1");
    EXPECT_THAT(driver.texts(), Contains(HasSubstr("level 26")));
    EXPECT_THAT(driver.texts(), Contains(HasSubstr("00:59:")));
    press("$next_button");
    EXPECT_THAT(driver.texts(), Contains(HasSubstr("level 28")));
    press("$previous_button");
    // The first step back returns from 28 to 26, and this one wraps round to the last chest, at
    // 32. Joining at 24 thus put them 2, 4 and 8 levels ahead.
    press("$previous_button");
    EXPECT_THAT(driver.texts(), Contains(HasSubstr("level 32")));
    press("$close");
    EXPECT_THAT(driver.windows(), IsEmpty());
    EXPECT_TRUE(driver.hasButton("level_24"));
}

TEST_F(ChestEvent, ReachingAChestGrantsItOnceAndLeadsOnToTheLevel)
{
    joinedAt(21);
    announce(3600);
    const std::array before{units("trick"), units("ilusion"), units("extra_moves")};

    // Joined at 21, the same distances give chests at 23, 25 and 29, so going from 24 to 25
    // reaches one.
    UserDataController::profile().setMaxLevel(25);
    UserDataController::profile().setPrevLevel(24);
    chests().show();
    driver.wait(2);
    EXPECT_THAT(driver.windows(), ElementsAre("ChestEventView"));
    EXPECT_EQ(progress()["id_1"].toInt(), 25);
    press("$ok");
    EXPECT_THAT(driver.windows(), ElementsAre("MobileLevelDetailView"));
    press("$close");

    // A second show at the same level must open nothing, and the units below must have grown by 1
    // over both calls.
    chests().show();
    driver.wait(3);
    EXPECT_THAT(driver.windows(), IsEmpty());
    EXPECT_FALSE(driver.hasButton("chest_2"));
    EXPECT_EQ(units("trick"), before[0] + 1);
    EXPECT_EQ(units("ilusion"), before[1] + 1);
    EXPECT_EQ(units("extra_moves"), before[2] + 1);
}

TEST_F(ChestEvent, ItsEndTakesTheWindowAndTheChestsAway)
{
    announce(12);
    press("chest_1");
    EXPECT_THAT(driver.windows(), ElementsAre("ChestEventView"));
    // announce has used 5 of the 12 seconds, so 10 more run past the end.
    driver.wait(10);
    EXPECT_THAT(driver.windows(), IsEmpty());
    EXPECT_THAT(driver.buttonNames(), Not(Contains("chest_1")));
    EXPECT_TRUE(driver.hasButton("level_24"));
}

} // namespace
} // namespace ormelin
