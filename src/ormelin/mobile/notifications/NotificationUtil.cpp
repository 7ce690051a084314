/*
 * Replaces the scheduled notifications with a new set: one for the hearts, and one for each entry
 * of the list that is due in a day or more. Cancelling has to come first, or it would take the new
 * ones away too.
 */
#include "ormelin/mobile/notifications/NotificationUtil.h"

#include "ormelin/data/user/UserDataController.h"
#include "ormelin/mobile/notifications/NotificationsController.h"
#include "ormelin/mobile/notifications/NotificationsType.h"
#include "platform/tween/Tween.h"

namespace ormelin {

namespace {

constexpr int DAY_SECONDS = 86'400;
constexpr double LATER_DAYS_DELAY = 0.2;

} // namespace

void NotificationUtil::create()
{
    NotificationsController& notifications = NotificationsController::getInstance();
    notifications.cancelAllNotifications();

    const auto& profile = UserDataController::getInstance().model;
    // Due when the last missing heart is back: two missing make 2 * RECHARGE_SECONDS. No profile
    // counts as none missing.
    if (const int missing = profile ? UserDataController::MAX_HEARTS - profile->hearts.amount : 0; missing > 0) {
        notifications.sendNotification(NotificationsType::LIVES, missing * HeartUtil::RECHARGE_SECONDS);
    }
    for (const NotificationsType& type : NOTIFICATIONS) {
        const Callback<> send{&notifications,
                              [&] { notifications.sendNotification(type.code, type.days * DAY_SECONDS); }};
        // Entries with 0 days or fewer match neither branch.
        if (type.days == 1) {
            send();
        } else if (type.days > 1) {
            delayedCall(LATER_DAYS_DELAY, send);
        }
    }
}

} // namespace ormelin
