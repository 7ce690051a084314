/*
 * Announces changes of the loop's running state; a repeated start or stop sends nothing.
 */
#pragma once

#include "velloqengine/events/Event.h"

namespace velloqengine {

struct LoopManagerEvent : Event {
    static constexpr std::string_view START = "onLoopManagerStart";
    static constexpr std::string_view STOP = "onLoopManagerStop";

    using Event::Event;
};

} // namespace velloqengine
