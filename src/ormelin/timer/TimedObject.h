#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

// A count that regains one unit in a fixed number of seconds, up to a maximum.
struct TimedObject {
    int maxAmount = 0;
    int amount = 0;
    int rechargeTime = 0;

    // What timeToNext is measured to.
    std::optional<Date> date;
    int timeToNext = 0;

    void incrementAmount() { amount = std::min(amount + 1, maxAmount); }

    // No difference, or no date, counts as a whole period.
    void updateRemainingTime(Date now)
    {
        const int seconds =
            date ? toInt((static_cast<double>(date->millis()) - static_cast<double>(now.millis())) / 1000) : 0;
        timeToNext = seconds == 0 ? rechargeTime : seconds;
    }
};

} // namespace ormelin
