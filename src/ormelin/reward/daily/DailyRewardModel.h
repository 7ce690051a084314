#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

// The streak of daily prizes.
struct DailyRewardModel {
    // "true" or "false"; empty when the server has told nothing.
    std::string received = "false";
    int days = 1;

    // Whatever else the server sent, which it gets back.
    Record others;

    static DailyRewardModel read(const Value& daily)
    {
        return {daily["received"].toText(), daily["days"].toInt(), daily.record()};
    }

    Value write() const
    {
        Value daily = others;
        daily.set("received", received);
        daily.set("days", days);
        return daily;
    }
};

} // namespace ormelin
