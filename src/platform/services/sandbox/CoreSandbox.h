#pragma once

#include "platform/services/CoreServices.h"
#include "platform/services/sandbox/DesktopNotifications.h"
#include "platform/services/sandbox/Sandbox.h"

namespace platform {

// Commands: "online on|off"; "notifications" (those `pending`, and those `shown` because they fell due while the game
// was not in front); "open ID" (comes back through a shown one). While it fails, nothing new is scheduled.
class CoreSandbox final : public Sandbox, public CoreServices {
public:
    CoreSandbox(bool isOnline, bool hasDesktop);

    void setOnline(bool isOnline);
    void setInBackground(bool isInBackground) { isInBackground_ = isInBackground; }

    bool isNetworkReachable() const override { return isOnline_; }
    DeviceDetails deviceDetails() const override;

    void scheduleNotification(const LocalNotification& notification) override;
    void cancelNotification(int id) override;
    void cancelAllNotifications() override;
    void setNotificationTheme(NotificationTheme theme) override;

private:
    std::vector<LocalNotification> takeDue();
    void deliverDue();
    void show(const LocalNotification& notification);
    void open(int id);
    void save();

    bool isOnline_;
    bool isInBackground_ = false;
    std::vector<LocalNotification> pending_;
    std::vector<LocalNotification> shown_;
    std::unique_ptr<DesktopNotifications> desktop_;
};

} // namespace platform
