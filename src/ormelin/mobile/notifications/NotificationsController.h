#pragma once

#include "ormelin/Prelude.h"

namespace platform {
struct LocalNotification;
}

namespace ormelin {

// Schedules and cancels local notifications, and reports them to the server. On a device without them it does nothing.
class NotificationsController : public Singleton<NotificationsController> {
public:
    using Singleton::Singleton;

    void init();
    void sendNotification(std::string_view code, int delaySeconds, Value extra = {});

    // This one is not reported.
    void cancelAllNotifications();
    void cancelNotification(std::string_view code);
    void testNotification(int delaySeconds = 30);

private:
    void onAccess(const LocalNotification& notification);
};

} // namespace ormelin
