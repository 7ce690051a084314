/*
 * Checks how lives grow back with the wall clock and how a countdown runs on the game's own time.
 * The first tests move the wall clock, store a number of lives and read back the lives and the
 * seconds spent in the current period. The last one drives a timer through broadcast events and
 * records what it hears as a string.
 */
#include "ormelin/data/user/HeartUtil.h"
#include "ormelin/mobile/persist/States.h"
#include "ormelin/timer/TimedObject.h"
#include "ormelin/timer/TimerController.h"
#include "ormelin/timer/TimerObjectEvent.h"
#include "platform/core/Clock.h"
#include "support/HostTest.h"
#include "support/Present.h"
#include "velloqengine/data/SharedObjectPersist.h"
#include "velloqengine/events/EventBroadcaster.h"

#include <gmock/gmock.h>

using namespace ormelin;

namespace {

struct LivesClock : support::HostTest {
    LivesClock() { SharedObjectPersist::getInstance().init("ormelin_000"); }

    static void setTime(const char* time)
    {
        // Shifts by the distance from the present reading to the wanted moment, so a test can call
        // it repeatedly, forwards or backwards.
        Clock::shiftWall(support::present(Date::parse(time)).millis() - Clock::wallMillis());
    }
};

TEST_F(LivesClock, CountsWholePeriodsSinceTheLastChange)
{
    // A period is 1800 seconds and lives stop at 5. In the first case 3700 seconds have passed,
    // which is two periods and 100 seconds, so 2 lives become 4. A negative count is taken as 0
    // before periods are added.
    const struct {
        const char* changed;
        int lives;
        const char* now;
        int expected;
        int seconds;
    } cases[] = {
        {"2026-03-10T12:00:00", 2, "2026-03-10T13:01:40", 4, 100},
        {"2026-03-10T12:00:00", 4, "2026-03-10T12:29:59", 4, 1799},
        {"2026-03-10T12:00:00", 3, "2026-03-10T22:00:00", 5, 0},
        {"2026-03-10T12:00:00", -2, "2026-03-10T12:30:00", 1, 0},
        // The clock was set back.
        {"2026-03-10T12:10:00", 1, "2026-03-10T12:00:00", 2, 0},
        // Across the end of a short month, and of the year.
        {"2026-02-28T23:50:00", 0, "2026-03-01T00:55:00", 2, 300},
        {"2026-12-31T23:59:00", 1, "2027-01-01T00:01:00", 1, 120},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.now);
        // Empties the stored record, since a store made on top of the previous case could keep
        // that case's running period.
        States::setData(States::USER_DATA_HEARTS, {});
        setTime(each.changed);
        HeartUtil::store(each.lives);
        setTime(each.now);
        EXPECT_EQ(HeartUtil::getHearts(), each.expected);
        EXPECT_EQ(HeartUtil::getSeconds(), each.seconds);
    }
}

TEST_F(LivesClock, ASpentLifeKeepsTheRunningPeriodOrStartsOne)
{
    setTime("2026-03-31T23:50:00");
    HeartUtil::store(4);
    setTime("2026-04-01T00:10:00");
    HeartUtil::store(3);
    // The period began at 23:50 and the second store did not restart it, so 20 minutes have been
    // spent.
    EXPECT_EQ(HeartUtil::getSeconds(), 1200);

    setTime("2026-04-03T09:07:00");
    HeartUtil::store(4);
    // By now the lives had long been full and no period was running, so this store begins a new
    // one.
    EXPECT_EQ(HeartUtil::getSeconds(), 0);
    EXPECT_EQ(HeartUtil::getHearts(), 4);
}

TEST_F(LivesClock, TheTimeToTheNextLifeIsTrueAcrossAMonthsEnd)
{
    TimedObject lives{5, 3, 1800, Date::parse("2026-04-01T00:05:00")};
    lives.updateRemainingTime(support::present(Date::parse("2026-03-31T23:55:00")));
    // From 23:55 to 00:05 is 600 seconds. A difference by ServerDateUtils would be -2677800 here,
    // as it leaves out the month.
    EXPECT_EQ(lives.timeToNext, 600);
}

TEST_F(LivesClock, ACountdownTicksAtOnceKeepsItsPlaceOverAPauseAndEnds)
{
    std::string heard;
    std::shared_ptr<TimerObject> timer;
    // The first tick comes as soon as the timer is added, so the listeners must be in place before
    // that. The tick also supplies the timer object that the pause and resume events need.
    EventBroadcaster::addEventListener(TimerObjectEvent::TICK, {this, [&](const TimerObjectEvent& event) {
                                                                    timer = event.object;
                                                                    heard += std::to_string(timer->current);
                                                                }});
    EventBroadcaster::addEventListener(TimerObjectEvent::COMPLETE, {this, [&] { heard += "."; }});

    TimerController::getInstance().addTimer("heart", 0, 10, 2);
    driver.wait(1.3);
    EventBroadcaster::broadcastEvent(TimerObjectEvent(TimerObjectEvent::PAUSE, timer));
    driver.wait(5);
    EventBroadcaster::broadcastEvent(TimerObjectEvent(TimerObjectEvent::RESUME, timer));
    driver.wait(0.6);
    // Only 1.3 and 0.6 seconds have counted, short of the 2 that bring the last tick. Had the five
    // paused seconds counted, the 0 would already be here.
    EXPECT_EQ(heard, "21");
    driver.wait(3);
    EXPECT_EQ(heard, "210.");
}

} // namespace
