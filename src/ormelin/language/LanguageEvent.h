/*
 * Carries a language code in an event, as a copy, so that it may outlive the string the sender
 * passed in.
 */
#pragma once

#include "ormelin/Prelude.h"
#include "velloqengine/events/Event.h"

namespace ormelin {

struct LanguageEvent : Event {
    static constexpr std::string_view CHANGE_LANGUAGE = "onChangeLanguage";

    LanguageEvent(std::string_view eventType, std::string_view code) : Event(eventType), language(code) {}

    std::string language;
};

} // namespace ormelin
