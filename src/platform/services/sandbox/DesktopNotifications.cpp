#include "platform/services/sandbox/DesktopNotifications.h"

#include "platform/core/Frames.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"

#include <libnotify/notify.h>

namespace platform {

DesktopNotifications::DesktopNotifications(Callback<int> onClick) : onClick_(std::move(onClick))
{
    Frames::polling().add({this, &DesktopNotifications::poll});
    // A click on one that is shown comes through the frames' poll.
    Frames::resting().add({this, [this](int64_t& quiet) { quiet = shown_.empty() ? quiet : 0; }});
}

void DesktopNotifications::show(const LocalNotification& notification)
{
    notify_init("Ormelin");
    const std::string body = text::escapeHtml(notification.body);
    NotifyNotification* note = notify_notification_new(notification.title.c_str(), body.c_str(), nullptr);
    notify_notification_add_action(
        note, "default", notification.title.c_str(),
        [](NotifyNotification*, char*, void* click) { post(*static_cast<Callback<>*>(click)); },
        new Callback<>(onClick_.with(notification.id)), [](void* click) { delete static_cast<Callback<>*>(click); });
    if (!notify_notification_show(note, nullptr)) {
        log::warning("[DesktopNotifications] the desktop shows no notifications");
        g_object_unref(note);
        return;
    }
    shown_[notification.id].reset(note, [](NotifyNotification* old) {
        notify_notification_close(old, nullptr);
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
