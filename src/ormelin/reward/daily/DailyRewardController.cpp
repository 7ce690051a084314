/*
 * Counts the days in a row on which the player took the daily prize, and has the map offer today's
 * if it is still due. A date comes from the server, or offline from the device, and both go
 * through onServerDate. That loads the stored streak, moves it on when the day has changed, and
 * saves it before the map is called.
 */
#include "ormelin/reward/daily/DailyRewardController.h"

#include "ormelin/data/user/UserDataController.h"
#include "ormelin/map/MapController.h"
#include "ormelin/map/MobileMapScreen.h"
#include "ormelin/mobile/DeviceNetController.h"
#include "ormelin/mobile/persist/States.h"
#include "ormelin/net/GameRequestController.h"
#include "ormelin/ranking/RankingGlobal.h"

namespace ormelin {

namespace {

constexpr std::string_view RECEIVED_KEY = "dailyReceived";
constexpr std::string_view DAYS_KEY = "dailyDays";
constexpr std::string_view LAST_RECEIVED_KEY = "dailyLastReceived";

// The stored form of a day: year, month and day joined, without leading zeros.
int dayNumber(int year, int month, int day)
{
    // Months count from 0, so 5 March 2024 gives 202425. The results are compared for equality,
    // not for order.
    return toInt(fmt::format("{}{}{}", year, month, day));
}

} // namespace

void DailyRewardController::getDaily()
{
    if (DeviceNetController::hasInternet()) {
        GameRequestController::getInstance().getServerDate({this, &DailyRewardController::onServerDate});
    } else {
        const Date today = Date::now();
        onServerDate(Record{{"year", today.year()}, {"month", today.month()}, {"day", today.day()}});
    }
}

void DailyRewardController::onServerDate(const Value& date)
{
    if (!date.has("day") || date.has("error")) {
        return;
    }
    load();
    const int year = std::clamp(date["year"].toInt(), 0, 9999);
    const int month = date["month"].toInt();
    const int day = std::max(date["day"].toInt(), 0);
    const int today = dayNumber(year, month, day);
    if (lastReceived_ != today) {
        // On the 1st this asks for day 0 and relies on fromLocal to roll back into the month
        // before. Noon stays clear of clock changes around midnight.
        const Date dayBefore = Date::fromLocal(year, month, day - 1, 12);
        // A visit alone doesn't carry the streak: after day 3, yesterday's prize taken gives day
        // 4, and yesterday's prize left gives day 1.
        const bool goesOn = lastReceived_ == dayNumber(dayBefore.year(), dayBefore.month(), dayBefore.day()) &&
                            model->received == "true";
        // Without an earlier visit the loaded model stands, by default day 1. Otherwise the new
        // model also sets received back to "false", which makes today's prize due.
        if (lastReceived_ != 0) {
            *model = {.days = goesOn ? model->days + 1 : 1};
        }
        // Stored even if the prize is not taken yet, so that another call on the same day leaves
        // the streak alone.
        lastReceived_ = today;
        saveDailyLocal();

        // A server's profile may have replaced the guest's while the date was on its way.
        if (!RankingGlobal::hasFacebookData) {
            UserDataController::profile().daily = model;
        }
    }
    if (model->received != "true" && MobileMapScreen::isEnable) {
        MapController::getInstance().callDaily();
    }
}

void DailyRewardController::load()
{
    if (!model) {
        model = std::make_shared<DailyRewardModel>();
    }
    if (const Value received = States::getData(RECEIVED_KEY); received.toBool()) {
        model->received = received.toText();
    }
    if (const Value days = States::getData(DAYS_KEY); days.toBool()) {
        model->days = days.toInt();
    }
    if (const Value last = States::getData(LAST_RECEIVED_KEY); last.toBool()) {
        lastReceived_ = last.toInt();
    }
}

void DailyRewardController::saveDailyLocal() const
{
    // Needs a model, so it must not be called before a date has arrived.
    States::setData(RECEIVED_KEY, model->received);
    States::setData(DAYS_KEY, model->days);
    States::setData(LAST_RECEIVED_KEY, lastReceived_);
}

} // namespace ormelin
