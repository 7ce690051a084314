#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

// A timed event of the server.
struct EventEntryModel {
    static EventEntryModel read(const Value& event);

    bool canStart() const { return timeToBegin <= secondsSinceRead(); }
    int secondsRemaining() const { return timeLeft - secondsSinceRead(); }
    int secondsSinceRead() const;

    std::string id;
    std::string type;

    // In seconds, as the server counted them at `readAt`.
    int timeLeft = 0;
    int timeToBegin = 0;
    int startAt = 0;
    Date readAt;

    // What the player has saved in it.
    Value progress;
};

} // namespace ormelin
