#pragma once

#include "ormelin/Prelude.h"
#include "velloqengine/events/Event.h"

namespace ormelin {

// Broadcast at every press of the back key.
struct MobileButtonEvent : Event {
    static constexpr std::string_view BACK = "onBackButtonPressed";

    using Event::Event;
};

} // namespace ormelin
