/*
 * Carries a timer's messages over the bus: TICK and COMPLETE come from the timer, PAUSE and RESUME
 * are listened to by it.
 */
#pragma once

#include "ormelin/timer/TimerObject.h"
#include "velloqengine/events/Event.h"

namespace ormelin {

struct TimerObjectEvent : Event {
    static constexpr std::string_view TICK = "onTimerObjectTick";
    static constexpr std::string_view COMPLETE = "onTimerObjectComplete";
    static constexpr std::string_view PAUSE = "onTimerObjectPause";
    static constexpr std::string_view RESUME = "onTimerObjectResume";

    TimerObjectEvent(std::string_view eventType, std::shared_ptr<TimerObject> timer)
        : Event(eventType), object(std::move(timer))
    {
    }

    // For a pause or resume just its name is compared, and null is ignored.
    std::shared_ptr<TimerObject> object;
};

} // namespace ormelin
