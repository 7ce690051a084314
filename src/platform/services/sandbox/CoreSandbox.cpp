/*
 * Keeps local notifications in two lists, `pending_` in order of due time and `shown_`, and saves
 * both after a change so that they outlast a restart. takeDue() removes those whose time has come,
 * and deliverDue() hands them to the game or, in the background, to show(). open() brings the game
 * back through a shown one, after a click or a command.
 */
#include "platform/services/sandbox/CoreSandbox.h"

#include "platform/core/Frames.h"
#include "platform/core/Numbers.h"
#include "platform/net/Http.h"

namespace platform {

namespace {

using Notifications = std::vector<LocalNotification>;

// The field names must match those in fromList(), or saved notifications lose values at the next
// start.
List toList(const Notifications& notifications)
{
    List list;
    for (const LocalNotification& note : notifications) {
        list.emplace_back(Record{{"id", note.id},
                                 {"due", note.due},
                                 {"title", note.title},
                                 {"body", note.body},
                                 {"action", note.action},
                                 {"extra", note.extra}});
    }
    return list;
}

Notifications fromList(const Value& list)
{
    Notifications notifications;
    for (const Value& note : list.list()) {
        notifications.push_back({note["id"].toInt(), note["due"].toDate(), note["title"].toText(),
                                 note["body"].toText(), note["action"].toText(), note["extra"]});
    }
    return notifications;
}

void erase(Notifications& notifications, int id)
{
    std::erase_if(notifications, [id](const LocalNotification& note) { return note.id == id; });
}

} // namespace

// Both lists are read from the saved state, which works because the base class has opened its
// store by then.
CoreSandbox::CoreSandbox(bool isOnline, bool hasDesktop)
    : Sandbox("core"), isOnline_(isOnline), pending_(fromList(state("pending"))), shown_(fromList(state("shown")))
{
    http::setNetworkOn(isOnline);

    // These fell due while the game was not running.
    for (const LocalNotification& notification : takeDue()) {
        // `desktop_` is still null here, so these join the shown list without appearing on the
        // desktop.
        show(notification);
    }
    if (hasDesktop) {
        desktop_ = std::make_unique<DesktopNotifications>(Callback<int>(this, &CoreSandbox::open));
    }
    Frames::polling().add({this, &CoreSandbox::deliverDue});
    // The next one falls due on the wall clock.
    Frames::resting().add({this, [this](int64_t& quiet) {
                               if (!pending_.empty()) {
                                   // The front is the earliest, as the list is sorted. Due in 250
                                   // ms gives (250 + 1) * 1000 = 251000 microseconds; an overdue
                                   // one gives 0. The extra millisecond keeps the wait from ending
                                   // just short of the due time.
                                   const int64_t untilDue = pending_.front().due.millis() - Date::now().millis();
                                   quiet = std::min(quiet, std::max<int64_t>(untilDue + 1, 0) * 1000);
                               }
                           }});

    addCommand("online", [this](const Words& words) {
        setOnline(readSwitch(words));
        return Value();
    });
    addCommand("notifications", [this](const Words&) {
        return Record{{"pending", toList(pending_)}, {"shown", toList(shown_)}};
    });
    addCommand("open", [this](const Words& words) {
        const int id = words.size() == 1 ? toInt(words.front()) : -1;
        if (std::ranges::count(shown_, id, &LocalNotification::id) == 0) {
            throw std::invalid_argument("expected the id of a notification that is shown");
        }
        // The id was checked above so that the caller gets an error at once; open() looks it up
        // again, as it may be gone by then.
        post({this, [this, id] { open(id); }});
        return Value();
    });
}

void CoreSandbox::setOnline(bool isOnline)
{
    http::setNetworkOn(isOnline);
    // Listeners hear only of a change: "online on" while already online emits nothing.
    if (std::exchange(isOnline_, isOnline) != isOnline) {
        post({this, [this, isOnline] { reachabilityChanged.emitGuarded(isOnline); }});
    }
}

DeviceDetails CoreSandbox::deviceDetails() const
{
    return {.deviceManufacturer = "Sandbox", .deviceModel = "Desktop", .deviceName = "sandbox", .deviceOS = "Linux"};
}

void CoreSandbox::scheduleNotification(const LocalNotification& notification)
{
    if (!isFailing()) {
        record("scheduleNotification", {{"id", notification.id}});
        // Scheduling an id again replaces its pending entry instead of adding a second.
        erase(pending_, notification.id);
        // Goes behind those with the same due time: a new 20 among 10, 20, 30 lands just before
        // 30. takeDue() and the resting callback rely on this order.
        pending_.insert(std::ranges::upper_bound(pending_, notification.due, {}, &LocalNotification::due),
                        notification);
        save();
    }
}

void CoreSandbox::cancelNotification(int id)
{
    record("cancelNotification", {{"id", id}});
    // Only a pending one is cancelled; one already shown stays in its list.
    erase(pending_, id);
    save();
}

void CoreSandbox::cancelAllNotifications()
{
    record("cancelAllNotifications");
    pending_.clear();
    save();
}

void CoreSandbox::setNotificationTheme(NotificationTheme theme)
{
    record("setNotificationTheme", {{"theme", theme == NotificationTheme::dark ? "dark" : "light"}});
}

Notifications CoreSandbox::takeDue()
{
    // One due exactly now counts: with 100, 200 and 300 pending at 200, the first two are taken.
    const auto end = std::ranges::upper_bound(pending_, Date::now(), {}, &LocalNotification::due);
    Notifications due(pending_.begin(), end);
    if (!due.empty()) {
        pending_.erase(pending_.begin(), end);
        save();
    }
    return due;
}

void CoreSandbox::deliverDue()
{
    // The loop runs over its own copy, already removed from `pending_`, so a listener may schedule
    // or cancel notifications meanwhile.
    for (const LocalNotification& notification : takeDue()) {
        if (isInBackground_) {
            show(notification);
        } else {
            notificationReceived.emitGuarded(notification);
        }
    }
}

void CoreSandbox::show(const LocalNotification& notification)
{
    // An id is listed once, with its latest content at the end.
    erase(shown_, notification.id);
    shown_.push_back(notification);
    save();
    if (desktop_) {
        desktop_->show(notification);
    }
}

void CoreSandbox::open(int id)
{
    if (const auto shown = std::ranges::find(shown_, id, &LocalNotification::id); shown != shown_.end()) {
        // Copied because erasing ends the element's life, and the signal comes after. An id no
        // longer shown, as on a second click, does nothing.
        const LocalNotification notification = *shown;
        shown_.erase(shown);
        save();
        resumedFromNotification.emitGuarded(notification);
    }
}

void CoreSandbox::save()
{
    keep("pending", toList(pending_));
    keep("shown", toList(shown_));
}

} // namespace platform
