#pragma once

#include "ormelin/Prelude.h"
#include "velloqengine/events/Event.h"

namespace ormelin {

struct StoreStarterPackEvent : Event {
    // A pack has been bought and granted.
    static constexpr std::string_view SUCCESS = "onStarterPackSuccess";

    using Event::Event;
};

} // namespace ormelin
