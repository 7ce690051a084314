/*
 * Loads the notification library at run time and collects the functions needed in a table, which
 * get() hands out.
 */
#include "platform/services/sandbox/NotifyLibrary.h"

#include "platform/core/SharedLibrary.h"

namespace platform {

namespace {

constexpr const char* FILE_NAME = "libnotify.so.4";

NotifyLibrary open()
{
    // The pointers outlive this local object, so its end must not unload the library.
    const SharedLibrary library(FILE_NAME, "the notifications' library");
    NotifyLibrary notify{};
    library.find("notify_init", notify.init);
    library.find("notify_notification_new", notify.notificationNew);
    library.find("notify_notification_add_action", notify.addAction);
    library.find("notify_notification_show", notify.show);
    library.find("notify_notification_close", notify.close);
    return notify;
}

} // namespace

const NotifyLibrary& NotifyLibrary::get()
{
    return openedOnce(open);
}

} // namespace platform
