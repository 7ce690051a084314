#pragma once

#include "velloqengine/Prelude.h"

namespace velloqengine {

struct DateUtil {
    // A calendar day number; 0 without a date.
    static int getDateDays(std::optional<Date> date);
    static int getDaysToDate(std::optional<Date> newDate, std::optional<Date> oldDate);

    // The midnight that begins the day of "2015-03-07 10:20:30". No text gives the present; one without a blank
    // gives a day long past.
    static Date isoDateToDate(std::string_view serverDate);

    // "7/3/2015 - 10:20:30 GMT-0300"
    static std::string dateToString(Date date);
};

} // namespace velloqengine
