#pragma once

#include "ormelin/Prelude.h"
#include "velloqengine/events/Event.h"

namespace ormelin {

struct GiftEvent : Event {
    // Ask friends for lives; answer a friend's request; accept a life; send to several friends.
    static constexpr std::string_view REQUEST = "onGiftRequest";
    static constexpr std::string_view RETURN_REQUEST = "onAttendRequest";
    static constexpr std::string_view SEND_GIFT = "onSendGift";
    static constexpr std::string_view SEND_GIFT_LIST = "onSendGiftList";

    static constexpr std::string_view HEART_GIFT_SENT = "onHeartGiftSent";
    static constexpr std::string_view REMOVE_GIFT_ENTRY = "onRemoveGiftEntry";

    // The gift type of an accepted life for which none goes back.
    static constexpr std::string_view NO_GIFT = "-1";

    GiftEvent(std::string_view eventType, std::string_view kind, std::string_view otherParty = "",
              std::string_view requestId = "", std::string_view name = "")
        : Event(eventType), giftType(kind), giftID(requestId), facebookIdTo(otherParty), friendName(name)
    {
    }

    // A gift id, NO_GIFT, or the type of an inbox entry.
    std::string giftType;

    // The server's id of the gift that is answered.
    std::string giftID;

    std::string facebookIdTo;
    std::string friendName;
    std::vector<std::string> facebookIdsList;
};

} // namespace ormelin
