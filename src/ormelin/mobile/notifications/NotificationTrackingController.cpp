/*
 * Sends a notification report straight to the game server when there is internet, and otherwise
 * appends it to a queue on the device. The queue stays there until sync() is called, which sends
 * all of it in one request.
 */
#include "ormelin/mobile/notifications/NotificationTrackingController.h"

#include "ormelin/mobile/DeviceNetController.h"
#include "ormelin/net/GameRequestController.h"
#include "velloqengine/data/SharedObjectPersist.h"

namespace ormelin {

void NotificationTrackingController::track(std::string_view code, std::string_view type, const Value& dueTime,
                                           std::string_view accessTime)
{
    Record record{{"notification_id", code}, {"type", type}, {"created_at", dueTime}};
    // Left out of the record altogether, not sent as an empty text, when the report is not of an
    // access.
    if (!accessTime.empty()) {
        record["accessed_at"] = accessTime;
    }
    if (DeviceNetController::hasInternet()) {
        GameRequestController::getInstance().trackNotification(std::move(record));
    } else {
        store(std::move(record));
    }
}

void NotificationTrackingController::store(Record record)
{
    Value queue = SharedObjectPersist::getInstance().getData(NOTIFICATION_TRACKING_STORAGE);
    queue.push(std::move(record));
    SharedObjectPersist::getInstance().setData(NOTIFICATION_TRACKING_STORAGE, std::move(queue));
}

void NotificationTrackingController::sync()
{
    const Value queue = SharedObjectPersist::getInstance().getData(NOTIFICATION_TRACKING_STORAGE);
    if (queue.list().empty()) {
        return;
    }
    // These methods are static and have no object of their own to own the callback, so the
    // program's owner is given.
    GameRequestController::getInstance().syncNotificationTracking(
        queue.list(), {programOwner(), [](const Value& reply) {
                           // The queue is kept until the server confirms it, so after a refusal
                           // the next sync() sends the same reports again.
                           if (reply["success"] == true) {
                               SharedObjectPersist::getInstance().removeData(NOTIFICATION_TRACKING_STORAGE);
                           }
                       }});
}

} // namespace ormelin
