#include "platform/services/sandbox/NotifyLibrary.h"

#include "platform/core/SharedLibrary.h"

#include <future>

namespace platform {

namespace {

constexpr const char* FILE_NAME = "libnotify.so.4";

NotifyLibrary open()
{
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
    // Opened once, or found once not to open, so that a missing library is not looked for again at each notification.
    static const std::shared_future<NotifyLibrary> opening = std::async(std::launch::deferred, open).share();
    return opening.get();
}

} // namespace platform
