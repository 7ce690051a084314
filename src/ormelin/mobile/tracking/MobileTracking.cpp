/*
 * Reports users, sessions, played instances, levels and orders to the tracking server. init() must
 * come first: it sets up the request object and then registers a new user or starts a session for
 * a known one. Each record passes through send(), which adds platform and device id and drops it
 * if init() has not run. A played instance is held in gameInstance_ from startInstance() until
 * saveLevel() closes it.
 */
#include "ormelin/mobile/tracking/MobileTracking.h"

#include "ormelin/data/user/UserDataController.h"
#include "ormelin/language/LanguageData.h"
#include "ormelin/mobile/net/GameUtil.h"
#include "ormelin/mobile/persist/States.h"
#include "ormelin/mobile/tracking/MobileTrackingRequest.h"
#include "ormelin/net/GameRequestController.h"
#include "platform/core/Random.h"
#include "platform/host/Application.h"

namespace ormelin {

void MobileTracking::init()
{
    const GameRequestController& client = GameRequestController::getInstance();
    MobileTrackingRequest::getInstance().init(client.gateway, client.rootURL, client.gameID);
    isReady_ = true;
    // A stored device id is what marks a returning player; newUser() ends by starting the session
    // itself.
    States::getData(States::USER_DEVICE_ID).isNone() ? newUser() : startSession();
}

void MobileTracking::newUser()
{
    if (!isReady_) {
        return;
    }
    // Stored before the first record goes out, as send() reads the id back from the store.
    States::setData(States::USER_DEVICE_ID, Random::shared().uuid());
    sendUser({{"created_at", Date::now()},
              {"last_login", Date::now()},
              {"game_language", LanguageData::LANGUAGE},
              {"locale", Application::instance().language()},
              {"max_level", UserDataController::profile().maxLevel()}});
    // Set before startSession(), which would otherwise send last_login a second time.
    isNewUser_ = true;
    startSession();
}

void MobileTracking::startSession()
{
    send("session", {{"created_at", Date::now()}});
    if (!isNewUser_) {
        sendUser({{"last_login", Date::now()}});
    }
}

void MobileTracking::startInstance()
{
    // While an instance is open, further calls change nothing, so its id and start time stay those
    // of the first call.
    if (isReady_ && !gameInstance_) {
        gameInstance_ = Record{{"instance_id", Random::shared().uuid()}, {"created_at", Date::now()}};
        send("instance", *gameInstance_);
    }
}

void MobileTracking::saveLevel(const Value& data)
{
    // Only the first entry of the level list is sent.
    send("level", data["level"][0].record());
    if (data.has("user")) {
        sendUser(data["user"].record());
    }
    // Takes the instance out of the member, so the next startInstance() can open a new one. If
    // none is open, only the level and user records go out.
    if (auto instance = std::exchange(gameInstance_, {})) {
        // The time is in seconds, rounded to the nearest: 90400 ms gives 90900 / 1000 = 90, and
        // 90500 ms gives 91.
        const Date now = Date::now();
        (*instance)["stoped_at"] = now;
        (*instance)["time"] = (now.millis() - (*instance)["created_at"].toDate().millis() + 500) / 1000;
        // Sent a second time under the same instance_id, now with its end and duration.
        send("instance", *instance);
    }
}

void MobileTracking::saveOrder(std::string_view itemId, std::string_view reason, std::string_view orderId,
                               std::string_view purchaseToken)
{
    send("order", {{"product_id", text::toUpper(itemId)},
                   {"orderId", orderId},
                   {"purchaseToken", purchaseToken},
                   {"created_at", Date::now()},
                   {"message", reason}});
}

void MobileTracking::saveRecord(const Record& outcome)
{
    send("record", outcome);
}

void MobileTracking::send(std::string_view kind, Record record) const
{
    if (isReady_) {
        record["platform"] = GameUtil::platform;
        record["device_id"] = States::getData(States::USER_DEVICE_ID);
        MobileTrackingRequest::getInstance().save(kind, std::move(record));
    }
}

// Each user record carries the current coins, even one that otherwise holds only last_login.
void MobileTracking::sendUser(Record user) const
{
    if (isReady_) {
        user["coins"] = UserDataController::profile().coins();
        send("user", std::move(user));
    }
}

} // namespace ormelin
