#pragma once

#include "velloqengine/events/Event.h"

namespace velloqengine {

// What the analytics facade hands to the bus, for a tracker that may listen there.

struct AnalyticsBridgeEvent : Event {
    static constexpr std::string_view INIT_ANALYTICS = "analytics_bridge_init_analytics";

    using Event::Event;

    std::string name;
    std::string account;
    std::weak_ptr<Owner> parent;
    bool useJS = false;
};

struct AnalyticsBridgeTrackPageViewEvent : Event {
    static constexpr std::string_view TRACK_PAGE_VIEW = "analytics_bridge_track_page_view";

    using Event::Event;

    std::string data;
};

struct AnalyticsBridgeTrackEventEvent : Event {
    static constexpr std::string_view TRACK_EVENT = "analytics_bridge_track_event";

    using Event::Event;

    std::string category;
    std::string action;
    std::string label;
    double value = 0;
};

} // namespace velloqengine
