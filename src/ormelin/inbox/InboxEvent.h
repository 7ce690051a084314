#pragma once

#include "ormelin/Prelude.h"
#include "velloqengine/events/Event.h"

namespace ormelin {

struct InboxEvent : Event {
    static constexpr std::string_view REMOVE_ENTRY = "onRemoveInboxEntry";

    using Event::Event;
};

} // namespace ormelin
