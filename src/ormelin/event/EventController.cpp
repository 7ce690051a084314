/*
 * Fetches the timed events, then the saved progress, and joins the two by event id. The second
 * request waits for the first reply, because onProgress() looks up its items in entries_.
 */
#include "ormelin/event/EventController.h"

#include "ormelin/net/GameRequestController.h"

#include <algorithm>

namespace ormelin {

void EventController::init()
{
    GameRequestController::getInstance().getEvents({this, &EventController::onEvents});
}

std::optional<EventEntryModel> EventController::getEventByType(std::string_view type) const
{
    const auto entry = std::ranges::find(entries_, type, &EventEntryModel::type);
    // The caller gets a copy: one taken before onProgress() has run does not receive the progress
    // later.
    return entry == entries_.end() ? std::nullopt : std::optional(*entry);
}

void EventController::onEvents(const Value& reply)
{
    for (const Value& event : reply["events"].list()) {
        entries_.push_back(EventEntryModel::read(event));
    }
    GameRequestController::getInstance().getProgress({this, &EventController::onProgress});
}

void EventController::onProgress(const Value& reply)
{
    for (const Value& item : reply["progress"].list()) {
        // Progress for an event that is not in entries_ is skipped.
        if (const auto entry = std::ranges::find(entries_, item["event_id"].toText(), &EventEntryModel::id);
            entry != entries_.end()) {
            entry->progress = item["progress"];
        }
    }
}

} // namespace ormelin
