/*
 * Works out the lives on demand from two stored values, a count and a time stamp, so no timer has
 * to run. Reading adds the whole periods that have passed since the stamp and leaves both values
 * alone once they exist. Storing a new count also moves the stamp, so that a period already begun
 * is not lost.
 */
#include "ormelin/data/user/HeartUtil.h"

#include "ormelin/mobile/persist/States.h"
#include "velloqengine/utils/ServerDateUtils.h"

namespace ormelin {

namespace {

constexpr int DAY_SECONDS = 86'400;

void storeStamp(int secondsAgo)
{
    const Date moment(Date::now().millis() - int64_t(secondsAgo) * 1000);
    States::setData(States::USER_DATA_HEARTS_DATE, toInt(ServerDateUtils::dateToSeconds(moment)));
}

// A stamp whose day of the month is later than today's is last month's.
int secondsSinceStamp()
{
    const Date now = Date::now();
    const int stamp = std::max(States::getData(States::USER_DATA_HEARTS_DATE).toInt(), 0);
    const int seconds = toInt(ServerDateUtils::dateToSeconds(now)) - stamp;
    const int stampDay = stamp / DAY_SECONDS;
    if (stampDay <= now.day()) {
        return seconds;
    }
    // A 31st before a short month's end lies further back still, and counts as its last day.
    const int daysOfLastMonth = Date::fromLocal(now.year(), now.month(), 0, 12).day();
    // A stamp of day 30 read on day 2, after a month of 31 days, gives 2 - 30 + 31, which is 3
    // days.
    return seconds + std::max(daysOfLastMonth, stampDay) * DAY_SECONDS;
}

} // namespace

int HeartUtil::getHearts()
{
    const Value stored = States::getData(States::USER_DATA_HEARTS);
    if (stored.isNone()) {
        States::setData(States::USER_DATA_HEARTS, MAX_HEARTS);
        storeStamp(0);
        return MAX_HEARTS;
    }
    const int periods = std::max(secondsSinceStamp() / RECHARGE_SECONDS, 0);
    // With 2 lives stored and 4000 seconds gone, two periods have passed and the result is 4.
    return std::min(std::clamp(stored.toInt(), 0, MAX_HEARTS) + periods + (getSeconds(true) < 0 ? 1 : 0), MAX_HEARTS);
}

int HeartUtil::getSeconds(bool isHeartsCalling)
{
    const int seconds = secondsSinceStamp() % RECHARGE_SECONDS;
    return isHeartsCalling ? seconds : std::max(seconds, 0);
}

int HeartUtil::getMinutes()
{
    return -secondsSinceStamp() / 60;
}

void HeartUtil::store(int hearts)
{
    // Must be read before the new count is stored, since getHearts works from the old one. After
    // 4000 seconds, 400 are carried over, and the next life is due in 1400.
    const int elapsed = getHearts() == MAX_HEARTS ? 0 : getSeconds();
    States::setData(States::USER_DATA_HEARTS, hearts);
    storeStamp(elapsed);
}

} // namespace ormelin
