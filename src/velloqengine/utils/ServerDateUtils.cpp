/*
 * Turns the day of the month and the time into seconds and subtracts such counts; a missing target
 * is replaced by the current date, which gives 0.
 */
#include "velloqengine/utils/ServerDateUtils.h"

namespace velloqengine {

double ServerDateUtils::dateToSeconds(Date date)
{
    return ((date.day() * 24 + date.hours()) * 60 + date.minutes()) * 60 + date.seconds();
}

double ServerDateUtils::compareDate(Date first, Date second)
{
    return dateToSeconds(first) - dateToSeconds(second);
}

double ServerDateUtils::getSecondsToDate(Date current, std::optional<Date> target)
{
    return compareDate(target.value_or(current), current);
}

} // namespace velloqengine
