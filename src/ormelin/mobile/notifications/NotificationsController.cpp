/*
 * Schedules and cancels notifications through the device's core service, and has
 * NotificationTrackingController report a sending, a single cancelling and an access. The due
 * time, stored under the notification's id, ties these together: sendNotification() writes it, and
 * the later reports read it back. Accesses arrive through the signals that init() subscribes to.
 */
#include "ormelin/mobile/notifications/NotificationsController.h"

#include "ormelin/language/LanguageData.h"
#include "ormelin/mobile/notifications/NotificationTrackingController.h"
#include "ormelin/mobile/notifications/NotificationsType.h"
#include "platform/services/Services.h"
#include "velloqengine/data/SharedObjectPersist.h"

namespace ormelin {

namespace {

// Holds the due time of the last notification of that id, as a text of milliseconds.
std::string dueTimeKey(int id)
{
    return fmt::format("user_notification_{}", id);
}

SharedObjectPersist& store()
{
    return SharedObjectPersist::getInstance();
}

} // namespace

void NotificationsController::init()
{
    if (CoreServices* core = deviceServices().core) {
        core->notificationReceived.add({this, &NotificationsController::onAccess});
        core->resumedFromNotification.add({this, &NotificationsController::onAccess});
        core->setNotificationTheme(CoreServices::NotificationTheme::dark);
    }
}

void NotificationsController::sendNotification(std::string_view code, int delaySeconds, Value extra)
{
    CoreServices* core = deviceServices().core;
    if (!core) {
        return;
    }
    const NotificationsType type = NotificationsType::find(code);
    // onAccess() gets nothing but the notification back, so the id and the code travel inside it.
    // They replace whatever the caller had under these two names.
    extra.set("notification_id", type.id);
    extra.set("code", code);

    // Widened before the multiplication, because an int of 32 bits holds less than 25 days of
    // milliseconds: 30 days are 2,592,000 seconds, and 2,592,000,000 is above 2,147,483,647.
    const Date due(Date::now().millis() + int64_t(delaySeconds) * 1000);
    const std::string dueText = std::to_string(due.millis());
    store().setData(dueTimeKey(type.id), dueText);
    core->scheduleNotification({.id = type.id,
                                .due = due,
                                .title = LanguageData::localize(LanguageKey::ORM),
                                .body = type.bodyKey.empty() ? "" : LanguageData::localize(type.bodyKey),
                                .action = std::string(code),
                                .extra = std::move(extra)});
    NotificationTrackingController::track(code, "send", dueText);
}

void NotificationsController::cancelAllNotifications()
{
    // Unlike cancelNotification(), this reports nothing and leaves the stored due times, which the
    // next sending of the same id overwrites.
    if (CoreServices* core = deviceServices().core) {
        core->cancelAllNotifications();
    }
}

void NotificationsController::cancelNotification(std::string_view code)
{
    if (CoreServices* core = deviceServices().core) {
        const int id = NotificationsType::find(code).id;
        core->cancelNotification(id);
        // The report needs the stored due time, so the key is removed after it.
        NotificationTrackingController::track(code, "cancel", store().getData(dueTimeKey(id)));
        store().removeData(dueTimeKey(id));
    }
}

void NotificationsController::testNotification(int delaySeconds)
{
    sendNotification(NotificationsType::LIVES, delaySeconds);
}

void NotificationsController::onAccess(const LocalNotification& notification)
{
    // The entry is read but not removed, so a second access to the same notification still finds
    // its due time.
    const Value dueTime = store().getData(dueTimeKey(notification.extra["notification_id"].toInt()));
    NotificationTrackingController::track(notification.extra["code"].toText(), "access", dueTime,
                                          std::to_string(Date::now().millis()));
}

} // namespace ormelin
