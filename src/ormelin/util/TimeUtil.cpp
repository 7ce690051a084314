/*
 * Formats seconds as a clock whose hours do not wrap at a day: 90061 gives "25:01:01".
 */
#include "ormelin/util/TimeUtil.h"

#include <fmt/core.h>

namespace ormelin {

std::string TimeUtil::getTimeBySeconds(int seconds)
{
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

} // namespace ormelin
