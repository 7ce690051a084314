#pragma once

#include "velloqengine/Prelude.h"

namespace velloqengine {

// The base of everything sent over the event bus. A derived class names its type texts as constants:
//     struct GameEvent : Event {
//         static constexpr std::string_view GAME_OVER = "onGameOver";
//         using Event::Event;
//     };
struct Event {
    explicit Event(std::string_view eventType) : type(eventType) {}
    virtual ~Event() = default;

    std::string type;
};

} // namespace velloqengine
