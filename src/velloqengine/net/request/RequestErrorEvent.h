#pragma once

#include "velloqengine/events/Event.h"

namespace velloqengine {

// A GET call has failed.
struct RequestErrorEvent : Event {
    static constexpr std::string_view ERROR_TYPE_0 = "error_type_0";

    RequestErrorEvent(std::string_view eventType, std::string text) : Event(eventType), message(std::move(text)) {}

    std::string message;
};

} // namespace velloqengine
