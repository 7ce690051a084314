#pragma once

#include "ormelin/Prelude.h"
#include "velloqengine/events/Event.h"

namespace ormelin {

struct RewardEvent : Event {
    static constexpr std::string_view CREATE = "onRewardCreate";

    RewardEvent(std::string_view eventType, int prizeType, int prizeAmount, std::string_view grant = {})
        : Event(eventType), rewardType(prizeType), amount(prizeAmount), grantId(grant)
    {
    }

    int rewardType;
    int amount;
    // Names a grant that the server may answer more than once, so that its prize is credited once. Empty for others.
    std::string grantId;
};

} // namespace ormelin
