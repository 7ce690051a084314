#pragma once

#include "ormelin/Prelude.h"
#include "velloqengine/events/Event.h"

namespace ormelin {

struct HeartEvent : Event {
    // A level was asked for without a life left.
    static constexpr std::string_view REQUEST_HEART_BUY_SCREEN = "onHeartRequestBuyScreen";

    // The lives window has closed: after a purchase, or without one.
    static constexpr std::string_view HEART_MODAL_ACTIVITY_YES = "HEART_MODAL_ACTIVITY_YES";
    static constexpr std::string_view HEART_MODAL_ACTIVITY_NO = "HEART_MODAL_ACTIVITY_NO";
    static constexpr std::string_view FRIEND_REQUEST_PERFORMED = "onHeartFriendRequestPerformed";

    using Event::Event;
};

} // namespace ormelin
