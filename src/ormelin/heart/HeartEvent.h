#pragma once

#include "ormelin/Prelude.h"
#include "velloqengine/events/Event.h"

namespace ormelin {

struct HeartEvent : Event {
    static constexpr std::string_view REQUEST_HEART_BUY_SCREEN = "onHeartRequestBuyScreen";

    using Event::Event;
};

} // namespace ormelin
