/*
 * Carries the Facebook ids of the friends ticked in the invite window to whoever listens for the
 * invite list.
 */
#pragma once

#include "ormelin/Prelude.h"
#include "velloqengine/events/Event.h"

namespace ormelin {

struct InviteEvent : Event {
    static constexpr std::string_view SEND_INVITE_LIST = "onSendInviteList";

    // Takes the ids by value and moves them in; InviteView passes an empty list and fills the
    // public field afterwards.
    InviteEvent(std::string_view eventType, std::vector<std::string> facebookIds)
        : Event(eventType), facebookIdsList(std::move(facebookIds))
    {
    }

    std::vector<std::string> facebookIdsList;
};

} // namespace ormelin
