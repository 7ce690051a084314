#pragma once

namespace ormelin {

struct NotificationUtil {
    // Schedules all the reminders, in place of any earlier ones.
    static void create();
};

} // namespace ormelin
