/*
 * Runs the registered updates once a frame, group by group. It is addUpdate() that hooks onFrame()
 * to the frame signal; start() only sets a flag and announces it, while stop() also unhooks the
 * frames. A group comes into being when it is first named, and keeps its updates while it is
 * paused or the loop is stopped.
 */
#include "velloqengine/core/LoopManager.h"

#include "platform/core/Frames.h"
#include "velloqengine/events/EventBroadcaster.h"
#include "velloqengine/events/LoopManagerEvent.h"

namespace velloqengine {

void LoopManager::start()
{
    if (!std::exchange(isRunning_, true)) {
        EventBroadcaster::broadcastEvent(LoopManagerEvent(LoopManagerEvent::START));
    }
}

void LoopManager::stop()
{
    if (std::exchange(isRunning_, false)) {
        Frames::entered().remove({this, &LoopManager::onFrame});
        EventBroadcaster::broadcastEvent(LoopManagerEvent(LoopManagerEvent::STOP));
    }
}

void LoopManager::pause(std::string_view group)
{
    groups_[std::string(group)].isPaused = true;
}

void LoopManager::resume(std::string_view group)
{
    groups_[std::string(group)].isPaused = false;
}

void LoopManager::addUpdate(const Callback<>& update, std::string_view group)
{
    Signal<>& updates = groups_[std::string(group)].updates;
    // An update that its group already holds changes nothing, so adding it again after a stop()
    // does not hook the frames back.
    if (!updates.contains(update)) {
        updates.add(update);
        Frames::entered().add({this, &LoopManager::onFrame});
        Frames::resting().add({this, &LoopManager::rest});
    }
}

void LoopManager::removeUpdate(const Callback<>& update, std::string_view group)
{
    groups_[std::string(group)].updates.remove(update);
    // Updates in paused groups count too, so a later resume() still finds the frame hook in place.
    if (std::ranges::all_of(groups_, [](const auto& entry) { return entry.second.updates.isEmpty(); })) {
        Frames::entered().remove({this, &LoopManager::onFrame});
    }
}

void LoopManager::rest(int64_t& quiet) const
{
    const auto isRunning = [](const auto& entry) { return !entry.second.isPaused && !entry.second.updates.isEmpty(); };
    // With one unpaused group that has updates, 500 becomes 0; with all groups paused or empty it
    // stays 500.
    quiet = std::ranges::any_of(groups_, isRunning) ? 0 : quiet;
}

void LoopManager::onFrame()
{
    for (const auto& [id, group] : groups_) {
        if (!group.isPaused) {
            group.updates.emit();
        }
    }
}

} // namespace velloqengine
