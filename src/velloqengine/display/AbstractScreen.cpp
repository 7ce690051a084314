#include "velloqengine/display/AbstractScreen.h"

#include "platform/core/Frames.h"
#include "velloqengine/events/EventBroadcaster.h"
#include "velloqengine/events/ScreenEvent.h"

namespace velloqengine {

void AbstractScreen::transitionOutComplete()
{
    reportLater(ScreenEvent::TRANSITION_OUT_COMPLETE);
}

void AbstractScreen::transitionInComplete()
{
    reportLater(ScreenEvent::TRANSITION_IN_COMPLETE);
}

// The report is not the screen's own callback: the switch must end even if the screen drops those.
void AbstractScreen::reportLater(std::string_view eventType)
{
    constexpr int delayMillis = 1000 / 30;
    setTimeout(delayMillis,
               {programOwner(), [event = ScreenEvent(eventType, id)] { EventBroadcaster::broadcastEvent(event); }});
}

} // namespace velloqengine
