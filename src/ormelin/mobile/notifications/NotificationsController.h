#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

// Local notifications.
class NotificationsController : public Singleton<NotificationsController> {
public:
    using Singleton::Singleton;

    void init() {}
    void cancelAllNotifications() {}
};

} // namespace ormelin
