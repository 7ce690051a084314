/*
 * Converts between seconds and clock text without keeping state.
 */
#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

// Between seconds and "MM:SS".
struct TimerUtil {
    static int getMinutesBySeconds(int seconds) { return seconds / 60; }
    static int getSecondsBySeconds(int seconds, int minutes) { return seconds - 60 * minutes; }
    // 125 gives "02:05", and 6000 widens to "100:00".
    static std::string getTextBySeconds(int seconds) { return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60); }

    static int getSecondsByText(std::string_view clockText)
    {
        const auto parts = text::split(clockText, ":");
        // Text without a colon is read as minutes: "5" gives 300.
        return 60 * toInt(parts[0]) + (parts.size() > 1 ? toInt(parts[1]) : 0);
    }
};

} // namespace ormelin
