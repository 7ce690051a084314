/*
 * Carries both the requests for a screen change or input lock and the screens' reports that a
 * transition has ended.
 */
#pragma once

#include "velloqengine/events/BasicEvent.h"

namespace velloqengine {

struct ScreenEvent : BasicEvent {
    static constexpr std::string_view CHANGE_SCREEN = "onChangeScreen";
    static constexpr std::string_view LOCK = "onScreenLock";
    static constexpr std::string_view UNLOCK = "onScreenUnlock";
    static constexpr std::string_view TRANSITION_IN_COMPLETE = "onTransitionInComplete";
    static constexpr std::string_view TRANSITION_OUT_COMPLETE = "onTransitionOutComplete";

    explicit ScreenEvent(std::string_view eventType, std::string_view screenId = "")
        : BasicEvent(eventType), id(screenId)
    {
    }

    // The screen to enter, or the one that reports; ScreenManager handles LOCK and UNLOCK without
    // it.
    std::string id;
};

} // namespace velloqengine
