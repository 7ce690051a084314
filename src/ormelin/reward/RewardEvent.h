#pragma once

#include "ormelin/Prelude.h"
#include "velloqengine/events/Event.h"

namespace ormelin {

struct RewardEvent : Event {
    static constexpr std::string_view CREATE = "onRewardCreate";

    RewardEvent(std::string_view eventType, int prizeType, int prizeAmount)
        : Event(eventType), rewardType(prizeType), amount(prizeAmount)
    {
    }

    int rewardType;
    int amount;
};

} // namespace ormelin
