#pragma once

#include "ormelin/Prelude.h"
#include "velloqengine/events/Event.h"

namespace ormelin {

struct GameEvent : Event {
    // The level is won, or has been given up.
    static constexpr std::string_view GAME_OVER = "onGameOver";

    explicit GameEvent(std::string_view eventType, bool discount = true) : Event(eventType), discountHeart(discount) {}

    // False when the top bar has already shown the life that the loss cost.
    bool discountHeart;
};

} // namespace ormelin
