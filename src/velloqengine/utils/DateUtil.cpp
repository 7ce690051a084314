/*
 * Converts server text to dates, and dates to day counts or printable text, leaving the calendar
 * work to Date.
 */
#include "velloqengine/utils/DateUtil.h"

namespace velloqengine {

int DateUtil::getDateDays(std::optional<Date> date)
{
    return date ? date->dayNumber() : 0;
}

int DateUtil::getDaysToDate(std::optional<Date> newDate, std::optional<Date> oldDate)
{
    // A missing date counts as day 0, so with newDate alone the result is its whole day number.
    return getDateDays(newDate) - getDateDays(oldDate);
}

Date DateUtil::isoDateToDate(std::string_view serverDate)
{
    if (serverDate.empty()) {
        return Date::now();
    }
    const size_t blank = serverDate.find(' ');
    const auto day = blank == std::string_view::npos ? std::nullopt : Date::parse(serverDate.substr(0, blank));
    return day.value_or(Date::fromLocal(1900, -1, 0));
}

std::string DateUtil::dateToString(Date date)
{
    // The zone offset is the local clock in minutes less the true minutes since the epoch: 10:20
    // here against 13:20 UTC gives -180, printed as -0300.
    const int64_t localMinutes = (int64_t(date.dayNumber()) * 24 + date.hours()) * 60 + date.minutes();
    const int64_t offset = localMinutes - date.millis() / 60'000;
    return fmt::format("{}/{}/{} - {:02}:{:02}:{:02} GMT{}{:02}{:02}", date.day(), date.month() + 1, date.year(),
                       date.hours(), date.minutes(), date.seconds(), offset < 0 ? '-' : '+', std::abs(offset) / 60,
                       std::abs(offset) % 60);
}

} // namespace velloqengine
