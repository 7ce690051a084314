/*
 * Converts between milliseconds since 1970 and fields of the local calendar, using the C library's
 * time functions. The getters break the moment down afresh on each call, so they follow the
 * process's time zone. parse() hands the fields it reads to fromLocal(), which normalizes them.
 */
#include "platform/core/Date.h"

#include "platform/core/Clock.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <ctime>

namespace platform {

namespace {

constexpr int FIRST_YEAR = 1900;

std::tm localFields(int64_t millis)
{
    // Rounds down, not towards zero, so that -1 ms belongs to the last second of 1969.
    const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(std::chrono::milliseconds(millis)).count();
    std::tm fields{};
    localtime_r(&seconds, &fields);
    return fields;
}

} // namespace

Date Date::now()
{
    return Date(Clock::wallMillis());
}

Date Date::fromLocal(int year, int month, int day, int hours, int minutes, int seconds)
{
    // A `tm_isdst` of -1 lets mktime() work out whether summer time applies. Month 12 of 2025
    // becomes January 2026.
    std::tm fields{.tm_sec = seconds,
                   .tm_min = minutes,
                   .tm_hour = hours,
                   .tm_mday = day,
                   .tm_mon = month,
                   .tm_year = year - FIRST_YEAR,
                   .tm_isdst = -1};
    // Even the most distant fields give a time whose milliseconds fit.
    constexpr int64_t limit = INT64_MAX / 4000;
    return Date(std::clamp<int64_t>(std::mktime(&fields), -limit, limit) * 1000);
}

std::optional<Date> Date::parse(std::string_view text)
{
    // strptime() needs a terminating zero, which a string_view does not promise.
    const std::string terminated(text);
    for (const char* format : {"%Y-%m-%dT%H:%M:%S", "%Y-%m-%d %H:%M:%S", "%Y-%m-%d"}) {
        std::tm f{};
        // A format counts only when it uses up the whole text, so a date followed by a time is not
        // taken for a bare date. Fields that the format lacks stay 0, which makes a bare date
        // midnight.
        if (const char* end = strptime(terminated.c_str(), format, &f); end && !*end) {
            return fromLocal(f.tm_year + FIRST_YEAR, f.tm_mon, f.tm_mday, f.tm_hour, f.tm_min, f.tm_sec);
        }
    }
    return std::nullopt;
}

int Date::year() const
{
    return localFields(millis_).tm_year + FIRST_YEAR;
}

int Date::month() const
{
    return localFields(millis_).tm_mon;
}

int Date::day() const
{
    return localFields(millis_).tm_mday;
}

int Date::weekday() const
{
    return localFields(millis_).tm_wday;
}

int Date::hours() const
{
    return localFields(millis_).tm_hour;
}

int Date::minutes() const
{
    return localFields(millis_).tm_min;
}

int Date::seconds() const
{
    return localFields(millis_).tm_sec;
}

int Date::dayNumber() const
{
    // Built from the calendar fields rather than by dividing milliseconds, so days of 23 or 25
    // hours still count as one. Local 2 January 1970 gives 1.
    const std::chrono::sys_days date = std::chrono::year(year()) / (month() + 1) / day();
    return static_cast<int>(date.time_since_epoch().count());
}

std::string Date::toText() const
{
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", year(), month() + 1, day(), hours(), minutes(),
                       seconds());
}

} // namespace platform
