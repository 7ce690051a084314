#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

// Reports notifications to the server, or keeps the reports on the device while it is offline.
struct NotificationTrackingController {
    static constexpr std::string_view NOTIFICATION_TRACKING_STORAGE = "notification_tracking_storage";

    // The type is "send", "access" or "cancel". Times are texts of milliseconds; the due time may be none.
    static void track(std::string_view code, std::string_view type, const Value& dueTime,
                      std::string_view accessTime = "");
    static void store(Record record);

    // Sends what is kept, and forgets it on success.
    static void sync();
};

} // namespace ormelin
