#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

struct DailyRewardData {
    // In the current language: yesterday, today or tomorrow where that fits, else the day of the week.
    static std::string_view getDayName(int daysFromToday);
};

} // namespace ormelin
