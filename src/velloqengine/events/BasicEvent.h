#pragma once

#include "velloqengine/events/Event.h"

namespace velloqengine {

// An event with a sender and a free parameter. Copying it clones it.
struct BasicEvent : Event {
    static constexpr int CONTEXT_ALL = -1;

    explicit BasicEvent(std::string_view eventType, const Owner* eventTarget = nullptr, Value eventParam = {},
                        int eventContext = CONTEXT_ALL)
        : Event(eventType), target(eventTarget), param(std::move(eventParam)), context(eventContext)
    {
    }

    // Mutable because the bus fills in its source when there is none.
    mutable const Owner* target;
    Value param;
    int context;
};

} // namespace velloqengine
