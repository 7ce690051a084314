/*
 * Tells listeners that an entry is to go or that the inbox has closed; the closing notice leaves
 * the three ids empty.
 */
#pragma once

#include "ormelin/Prelude.h"
#include "velloqengine/events/Event.h"

namespace ormelin {

struct InboxEvent : Event {
    static constexpr std::string_view REMOVE_ENTRY = "onRemoveInboxEntry";
    static constexpr std::string_view INBOX_CLOSED = "onInboxClosed";

    explicit InboxEvent(std::string_view eventType, std::string_view kind = "", std::string_view sender = "",
                        std::string_view requestId = "")
        : Event(eventType), requestID(requestId), giftType(kind), facebookIdTo(sender)
    {
    }

    std::string requestID;
    // Holds the entry's type when a row sends the event, but the gift's id when acceptAll() does.
    std::string giftType;
    std::string facebookIdTo;
};

} // namespace ormelin
