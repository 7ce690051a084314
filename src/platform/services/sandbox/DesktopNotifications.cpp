#include "platform/services/sandbox/DesktopNotifications.h"

#include "platform/core/Frames.h"
#include "platform/core/Log.h"
#include "platform/core/SharedLibrary.h"
#include "platform/core/Text.h"
#include "platform/services/sandbox/NotifyLibrary.h"

#include <utility>

namespace platform {

namespace {

// None when its library cannot be opened: the notifications are then not shown on the desktop.
const NotifyLibrary* library()
{
    return openedOrNone<NotifyLibrary>("[DesktopNotifications] the desktop shows no notifications");
}

} // namespace

DesktopNotifications::DesktopNotifications(Callback<int> onClick) : onClick_(std::move(onClick))
{
    Frames::polling().add({this, &DesktopNotifications::poll});
    // A click on one that is shown comes through the frames' poll.
    Frames::resting().add({this, [this](int64_t& quiet) { quiet = shown_.empty() ? quiet : 0; }});
}

void DesktopNotifications::show(const LocalNotification& notification)
{
    const NotifyLibrary* notify = library();
    if (!notify) {
        return;
    }
    notify->init("Ormelin");
    const std::string body = text::escapeHtml(notification.body);
    NotifyNotification* note = notify->notificationNew(notification.title.c_str(), body.c_str(), nullptr);
    notify->addAction(
        note, "default", notification.title.c_str(),
        [](NotifyNotification*, char*, void* click) { post(*static_cast<Callback<>*>(click)); },
        new Callback<>(onClick_.with(notification.id)), [](void* click) { delete static_cast<Callback<>*>(click); });
    if (!notify->show(note, nullptr)) {
        log::warning("[DesktopNotifications] the desktop shows no notifications");
        g_object_unref(note);
        return;
    }
    shown_[notification.id].reset(note, [close = notify->close](NotifyNotification* old) {
        close(old, nullptr);
        g_object_unref(old);
    });
}

// Clicks arrive through GLib's event loop.
void DesktopNotifications::poll()
{
    while (!shown_.empty() && g_main_context_iteration(nullptr, FALSE)) {
    }
}

} // namespace platform
