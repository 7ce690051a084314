#pragma once

#include "velloqengine/events/Event.h"

namespace velloqengine {

// A wait has begun, or has ended.
struct DataLoaderEvent : Event {
    static constexpr std::string_view SHOW_DATA_LOADER = "onShowDataLoader";
    static constexpr std::string_view DESTROY_DATA_LOADER = "onDestroyDataLoader";

    using Event::Event;

    // These broadcast the one and the other.
    static void raise();
    static void lower();
};

} // namespace velloqengine
