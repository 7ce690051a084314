/*
 * Carries a change of one counter over the event bus to the objects that show it.
 */
#pragma once

#include "ormelin/Prelude.h"
#include "velloqengine/events/Event.h"

namespace ormelin {

struct UserInterfaceEvent : Event {
    static constexpr std::string_view UPDATE_VALUE = "update_value";

    UserInterfaceEvent(std::string_view eventType, std::string_view counter, int change)
        : Event(eventType), valueType(counter), value(change)
    {
    }

    // One of UserInterfaceType.
    std::string valueType;
    // The signed difference, not the new total.
    int value;
};

} // namespace ormelin
