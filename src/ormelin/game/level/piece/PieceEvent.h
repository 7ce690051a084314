#pragma once

#include "ormelin/Prelude.h"
#include "ormelin/game/level/model/Cell.h"
#include "velloqengine/events/Event.h"

namespace ormelin {

// A moss or a rocket tile was hit.
struct PieceEvent : Event {
    static constexpr std::string_view ON_PIECE_OBSTACLE_DESTROYED = "onPieceObstacleDestroyed";

    PieceEvent(std::string_view eventType, Cell grid) : Event(eventType), gridRed(grid) {}

    Cell gridRed;
};

} // namespace ormelin
