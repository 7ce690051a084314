/*
 * Keeps one signal for each event type and delivers an event by looking up its type text. The bus
 * is created on first need by init() or by a listener call, and lives until the program ends.
 */
#include "velloqengine/events/EventBroadcaster.h"

#include "platform/core/Signal.h"
#include "velloqengine/events/BasicEvent.h"

namespace velloqengine {

namespace {

using EventHolder = Signal<const Event&>;

struct Bus {
    const Owner* source;
    std::map<std::string, EventHolder, std::less<>> holders;
};

Bus* bus = nullptr;

EventHolder& holderOf(std::string_view type)
{
    // A listener call that comes before init() creates the bus without a source, and a source
    // given later is then ignored.
    EventBroadcaster::init();
    return bus->holders[std::string(type)];
}

} // namespace

void EventBroadcaster::init(const Owner* source)
{
    if (!bus) {
        bus = new Bus{source, {}};
    }
}

void EventBroadcaster::addEventListener(std::string_view type, const EventListener& listener)
{
    holderOf(type).add(listener.callback);
}

bool EventBroadcaster::removeEventListener(std::string_view type, const EventListener& listener)
{
    return holderOf(type).remove(listener.callback);
}

bool EventBroadcaster::removeEventListeners(std::string_view type, const Owner* owner)
{
    return holderOf(type).removeAllOf(owner);
}

bool EventBroadcaster::isRegistered(const EventListener& listener, std::string_view type)
{
    return holderOf(type).contains(listener.callback);
}

void EventBroadcaster::broadcastEvent(const Event& event)
{
    // Sending does not create the bus: with no bus or no holder for the type, the event is simply
    // dropped.
    if (!bus) {
        return;
    }
    if (const auto* basic = dynamic_cast<const BasicEvent*>(&event); basic && !basic->target) {
        basic->target = bus->source;
    }
    // A map leaves its entries in place when it grows, so a listener may add listeners of new
    // types during the emit.
    if (const auto holder = bus->holders.find(event.type); holder != bus->holders.end()) {
        holder->second.emit(event);
    }
}

} // namespace velloqengine
