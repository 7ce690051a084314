#pragma once

#include <libnotify/notify.h>

namespace platform {

// The desktop notifications' library, opened when the first notification is shown rather than with the program: the
// first picture does not need it, and most runs show none.
struct NotifyLibrary {
    // Opens it on the first call. Throws std::runtime_error when it cannot be opened, on this call and every later
    // one.
    static const NotifyLibrary& get();

    decltype(&notify_init) init;
    decltype(&notify_notification_new) notificationNew;
    decltype(&notify_notification_add_action) addAction;
    decltype(&notify_notification_show) show;
    decltype(&notify_notification_close) close;
};

} // namespace platform
