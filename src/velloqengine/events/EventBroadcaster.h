#pragma once

#include "velloqengine/events/Event.h"

namespace velloqengine {

// A listener on the bus: `{this, &TopBar::onUpdate}` or `{this, [this](const GameEvent& event) { ... }}`. The
// function takes the event class that it expects, or nothing.
class EventListener {
public:
    template <class T, class Function>
    EventListener(T* owner, Function function) : callback(owner, MethodId::of(function), adapt(owner, function))
    {
    }

    Callback<const Event&> callback;

private:
    template <class Result, class Class, class Expected>
    static Expected expectedBy(Result (Class::*)(const Expected&));
    template <class Result, class Class, class Expected>
    static Expected expectedBy(Result (Class::*)(const Expected&) const);
    template <class Result, class Expected>
    static Expected expectedBy(Result (*)(const Expected&));
    template <class Lambda>
    static auto expectedBy(Lambda) -> decltype(expectedBy(&Lambda::operator()));

    template <class T, class Function>
    static std::function<void(const Event&)> adapt([[maybe_unused]] T* owner, Function function)
    {
        if constexpr (requires { (owner->*function)(); }) {
            return [owner, function](const Event&) { (owner->*function)(); };
        } else if constexpr (requires { function(); }) {
            return [function](const Event&) mutable { function(); };
        } else if constexpr (std::is_member_function_pointer_v<Function>) {
            using Expected = decltype(expectedBy(function));
            return [owner, function](const Event& event) { (owner->*function)(as<Expected>(event)); };
        } else {
            using Expected = decltype(expectedBy(function));
            return [function](const Event& event) mutable { function(as<Expected>(event)); };
        }
    }

    template <class Expected>
    static const Expected& as(const Event& event)
    {
        if (const auto* expected = dynamic_cast<const Expected*>(&event)) {
            return *expected;
        }
        throw std::invalid_argument("[EventBroadcaster] a listener of \"" + event.type + "\" expects another class");
    }
};

// The global event bus. Delivery is synchronous and by type text alone; nothing is queued. An exception in a
// listener ends the broadcast and reaches the sender.
class EventBroadcaster {
public:
    // The source becomes the target of a BasicEvent that has none. Only a call that creates the bus counts.
    static void init(const Owner* source = nullptr);

    // A method that is added twice for one type is called once.
    static void addEventListener(std::string_view type, const EventListener& listener);

    // True when the listener was there. A lambda is removed with all of its owner's listeners of the type.
    static bool removeEventListener(std::string_view type, const EventListener& listener);
    static bool removeEventListeners(std::string_view type, const Owner* owner);

    static bool isRegistered(const EventListener& listener, std::string_view type);

    static void broadcastEvent(const Event& event);
};

} // namespace velloqengine
