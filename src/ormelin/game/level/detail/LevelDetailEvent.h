/*
 * Announces that a level detail is to be shown or has been closed. The level's id is optional and
 * empty by default.
 */
#pragma once

#include "ormelin/Prelude.h"
#include "velloqengine/events/Event.h"

namespace ormelin {

struct LevelDetailEvent : Event {
    static constexpr std::string_view SHOW = "onShowLevelDetail";
    static constexpr std::string_view CLOSE = "onCloseLevelDetail";

    explicit LevelDetailEvent(std::string_view eventType, std::string_view id = "") : Event(eventType), levelID(id) {}

    std::string levelID;
};

} // namespace ormelin
