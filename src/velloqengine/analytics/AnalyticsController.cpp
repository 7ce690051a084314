/*
 * Turns analytics calls into bridge events and broadcasts them after a short delay. Page views and
 * tracked events each pass a flag that onServerClientStarted sets, whereas init is sent
 * regardless.
 */
#include "velloqengine/analytics/AnalyticsController.h"

#include "platform/core/Frames.h"
#include "velloqengine/analytics/AnalyticsEvents.h"
#include "velloqengine/events/EventBroadcaster.h"

namespace velloqengine {

template <class BridgeEvent>
void AnalyticsController::broadcastLater(BridgeEvent event)
{
    constexpr int delayMillis = 33;
    // The event is captured by value because the caller's own is gone by the time the timer fires.
    setTimeout(delayMillis, {this, [event] { EventBroadcaster::broadcastEvent(event); }});
}

void AnalyticsController::onServerClientStarted(bool usesDevelopmentGateway)
{
    tracksPages_ = true;
    // With the development gateway page views are still tracked, but events are not.
    tracksEvents_ = !usesDevelopmentGateway;
}

void AnalyticsController::init(std::string_view name, std::string_view account, std::weak_ptr<Owner> parent, bool useJS)
{
    AnalyticsBridgeEvent event(AnalyticsBridgeEvent::INIT_ANALYTICS);
    event.name = name;
    event.account = account;
    event.parent = std::move(parent);
    event.useJS = useJS;
    broadcastLater(event);
}

void AnalyticsController::trackPageview(std::string_view page)
{
    if (tracksPages_) {
        AnalyticsBridgeTrackPageViewEvent event(AnalyticsBridgeTrackPageViewEvent::TRACK_PAGE_VIEW);
        event.data = page;
        broadcastLater(event);
    }
}

void AnalyticsController::trackEvent(std::string_view category, std::string_view action, std::string_view label,
                                     double value)
{
    // While the flag is off the call is dropped, not queued for later.
    if (tracksEvents_) {
        AnalyticsBridgeTrackEventEvent event(AnalyticsBridgeTrackEventEvent::TRACK_EVENT);
        event.category = category;
        event.action = action;
        event.label = label;
        event.value = value;
        broadcastLater(event);
    }
}

} // namespace velloqengine
