#pragma once

#include "platform/services/CoreServices.h"

// The library's own name for it, declared here so that its header stays out of this one.
struct _NotifyNotification; // NOLINT(bugprone-reserved-identifier)

namespace platform {

// Shows notifications on the desktop, and takes them down again when it goes.
class DesktopNotifications : public Owner {
public:
    // The callback gets the id of one that the player clicks.
    explicit DesktopNotifications(Callback<int> onClick);

    void show(const LocalNotification& notification);

private:
    void poll();

    Callback<int> onClick_;
    std::map<int, std::shared_ptr<_NotifyNotification>> shown_;
};

} // namespace platform
