/*
 * Broadcasts the start and end of a wait, so that whoever waits need not know the view.
 */
#include "velloqengine/net/loader/DataLoaderEvent.h"

#include "velloqengine/events/EventBroadcaster.h"

namespace velloqengine {

void DataLoaderEvent::raise()
{
    EventBroadcaster::broadcastEvent(DataLoaderEvent(SHOW_DATA_LOADER));
}

void DataLoaderEvent::lower()
{
    EventBroadcaster::broadcastEvent(DataLoaderEvent(DESTROY_DATA_LOADER));
}

} // namespace velloqengine
