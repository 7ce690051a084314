/*
 * Reads an event from the server's reply and stamps it with the time of reading, from which its
 * countdowns run.
 */
#include "ormelin/event/EventEntryModel.h"

namespace ormelin {

EventEntryModel EventEntryModel::read(const Value& event)
{
    return {.id = event["id"].toText(),
            .type = event["type"].toText(),
            .timeLeft = std::max(event["timeLeft"].toInt(), 0),
            .timeToBegin = event["timeToBegin"].toInt(),
            .startAt = event["period"]["start"]["sec"].toInt(),
            .readAt = Date::now()};
}

int EventEntryModel::secondsSinceRead() const
{
    // If the clock has been set back since, this gives 0 rather than a negative time.
    return toInt(static_cast<double>(std::max<int64_t>(Date::now().millis() - readAt.millis(), 0)) / 1000);
}

} // namespace ormelin
