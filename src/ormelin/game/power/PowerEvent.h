#pragma once

#include "ormelin/Prelude.h"
#include "velloqengine/events/Event.h"

namespace ormelin {

struct PowerEvent : Event {
    static constexpr std::string_view ON_POWER_SELECTED = "onPowerSelected";
    static constexpr std::string_view ON_POWER_UNSELECTED = "onPowerUnselected";
    static constexpr std::string_view ON_POWER_NOLONGER_FREE = "onPowerNoLongerFree";
    static constexpr std::string_view ON_SELECT_POWER_PERFORMED = "onSelectPowerPerformed";

    PowerEvent(std::string_view eventType, std::string_view name) : Event(eventType), powerName(name) {}

    std::string powerName;
};

} // namespace ormelin
