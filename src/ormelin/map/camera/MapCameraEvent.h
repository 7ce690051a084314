#pragma once

#include "ormelin/Prelude.h"
#include "velloqengine/events/Event.h"

namespace ormelin {

// Asks the camera to show a point of the map.
struct MapCameraEvent : Event {
    static constexpr std::string_view REFRESH_POSITION = "onMapCameraRefreshPosition";

    MapCameraEvent(std::string_view eventType, std::optional<Point> point, bool glides)
        : Event(eventType), object(point), tween(glides)
    {
    }

    // In the map sprite's own space. Without one nothing moves.
    std::optional<Point> object;
    bool tween;
};

} // namespace ormelin
