/*
 * Declares the formatting of a number of seconds as hours, minutes and seconds.
 */
#pragma once

#include <string>

namespace ormelin {

struct TimeUtil {
    // 3725 gives "01:02:05".
    static std::string getTimeBySeconds(int seconds);
};

} // namespace ormelin
