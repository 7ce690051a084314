#pragma once

#include "ormelin/Prelude.h"
#include "velloqengine/events/Event.h"

namespace ormelin {

// Sent by a screen whose content is ready; it removes the preloader and every game loader.
struct PreloaderEvent : Event {
    static constexpr std::string_view DESTROY = "onPreloaderDestroy";

    using Event::Event;
};

} // namespace ormelin
