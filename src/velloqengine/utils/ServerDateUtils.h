#pragma once

#include "velloqengine/Prelude.h"

namespace velloqengine {

// Seconds within a month, in local time. Month and year do not enter, so a difference is right only inside one month.
struct ServerDateUtils {
    static double dateToSeconds(Date date);
    static double compareDate(Date first, Date second);
    static double getSecondsToDate(Date current, std::optional<Date> target);
};

} // namespace velloqengine
