#pragma once

#include "platform/core/Signal.h"
#include "platform/core/Value.h"

namespace platform {

struct DeviceDetails {
    std::string deviceManufacturer;
    std::string deviceModel;
    std::string deviceName;
    std::string deviceOS;
};

struct LocalNotification {
    int id = 0;
    Date due;
    std::string title;
    std::string body;
    std::string action;
    Value extra;
};

// Reachability, device details and local notifications.
class CoreServices {
public:
    enum class NotificationTheme { light, dark };

    virtual ~CoreServices() = default;

    virtual bool isNetworkReachable() const = 0;
    Signal<bool> reachabilityChanged;

    virtual DeviceDetails deviceDetails() const = 0;

    // Replaces a pending one of the same id. Pending notifications outlive the process.
    virtual void scheduleNotification(const LocalNotification& notification) = 0;
    virtual void cancelNotification(int id) = 0;
    virtual void cancelAllNotifications() = 0;
    virtual void setNotificationTheme(NotificationTheme theme) = 0;

    // One fell due while the game was in front; the player came back through one.
    Signal<const LocalNotification&> notificationReceived;
    Signal<const LocalNotification&> resumedFromNotification;
};

} // namespace platform
