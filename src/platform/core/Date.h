#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A moment in wall time, with its fields in the local calendar.
class Date {
public:
    Date() = default;
    explicit Date(int64_t millis) : millis_(millis) {}

    static Date now();

    // Months count from 0. A field beyond its range carries into the next.
    static Date fromLocal(int year, int month, int day, int hours = 0, int minutes = 0, int seconds = 0);

    // Local time written "2026-03-01", "2026-03-01T12:00:00" or "2026-03-01 12:00:00".
    static std::optional<Date> parse(std::string_view text);

    int64_t millis() const { return millis_; }

    int year() const;
    int month() const;   // January is 0
    int day() const;     // of the month, from 1
    int weekday() const; // Sunday is 0
    int hours() const;
    int minutes() const;
    int seconds() const;

    // Local calendar days since 1 January 1970.
    int dayNumber() const;

    // "2026-03-01T12:00:00"
    std::string toText() const;

    auto operator<=>(const Date&) const = default;

private:
    int64_t millis_ = 0;
};

} // namespace platform
