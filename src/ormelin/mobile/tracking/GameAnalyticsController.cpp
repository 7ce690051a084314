/*
 * Builds analytics records and passes them to the game server through MobileRequestController.
 * init() asks whether analytics is enabled; on yes, onInit() works out the clock offset and starts
 * a session, and from then on send() lets records through. Session id, start time and counters
 * live in the store, so a session left open by an earlier run can be closed by the next one.
 * Events sent before the yes are dropped, not queued.
 */
#include "ormelin/mobile/tracking/GameAnalyticsController.h"

#include "ormelin/mobile/MobileUtil.h"
#include "ormelin/mobile/net/GameUtil.h"
#include "ormelin/mobile/net/MobileRequestController.h"
#include "ormelin/mobile/persist/States.h"
#include "ormelin/mobile/tracking/GameAnalyticsUtil.h"
#include "platform/core/Json.h"
#include "platform/core/Random.h"
#include "platform/tween/Tween.h"

#include <cmath>

namespace ormelin {

namespace {

using Keys = GameAnalyticsUtil;

constexpr std::string_view INIT_SERVICE = "GameAnalytics/init";
constexpr std::string_view EVENT_SERVICE = "GameAnalytics/event";
constexpr std::string_view SESSION_SERVICE = "GameAnalytics/session";
constexpr int LEAST_OFFSET_SECONDS = 10;
constexpr double SESSION_WAIT_SECONDS = 0.2;

// The new count is stored before it is returned, so numbering goes on from one run to the next.
int countOneMore(std::string_view key)
{
    const int count = States::getData(key).toInt() + 1;
    States::setData(key, count);
    return count;
}

// A reply that is not valid JSON becomes none, which onInit() takes as not enabled.
Value parseOrNone(const std::string& json)
{
    try {
        return parseJson(json);
    } catch (const FormatError&) {
        return {};
    }
}

} // namespace

void GameAnalyticsController::init()
{
    // Must be set before the request, as deviceFields() reads it.
    platform_ = text::toLower(GameUtil::platform);
    // Goes straight to the request controller, because send() drops everything until enabled_ is
    // set.
    MobileRequestController::getInstance().gameAnalyticsRequest(INIT_SERVICE, deviceFields(), platform_,
                                                                {this, &GameAnalyticsController::onInit});
}

void GameAnalyticsController::onInit(const Value& reply)
{
    const Value response = parseOrNone(reply["response"].toText());
    if (response["enabled"] == true) {
        enabled_ = true;
        // Whole seconds, as the offset is kept.
        const int64_t nowSeconds = Date::now().millis() / 1000;
        // The offset is how far the device's clock runs ahead of the server's. With the device at
        // 1000 and the server at 940 it is 60, and serverSeconds() then gives 1000 - 60 = 940. An
        // offset of 9 counts as 0.
        const double offset = static_cast<double>(nowSeconds) - response["server_ts"].toReal();
        offset_ = offset < LEAST_OFFSET_SECONDS ? 0 : toInt(offset);
        // Comes after the offset is set, since the session's start time is taken from
        // serverSeconds().
        startSession();
    }
}

void GameAnalyticsController::startSession()
{
    if (!enabled_) {
        return;
    }
    // endSession() clears the stored id and calls back here, so the second pass finds none and
    // opens the new session.
    if (!States::getData(Keys::SESSION_ID).isNone()) {
        endSession({this, &GameAnalyticsController::startSession});
        return;
    }
    sessionId_ = Random::shared().uuid();
    sessionNum_ = countOneMore(Keys::SESSION_NUM);
    States::setData(Keys::SESSION_ID, sessionId_);
    States::setData(Keys::SESSION_TIMESTAMP, serverSeconds());
    States::setData(Keys::PENDING_SESSION, true);
    send(SESSION_SERVICE, "user", {});
}

void GameAnalyticsController::endSession(Callback<const Value&> callback)
{
    // While disabled, the callback is dropped without being run; with no session open, it is run
    // at once.
    if (!enabled_) {
        return;
    }
    const Value id = States::getData(Keys::SESSION_ID);
    if (id.isNone()) {
        callback({});
        return;
    }
    // Read before the keys are cleared, as the session's length is counted from it.
    const Value start = States::getData(Keys::SESSION_TIMESTAMP);
    States::setData(Keys::SESSION_ID, {});
    States::setData(Keys::SESSION_TIMESTAMP, {});
    // Id and number are taken from the store, because after a restart sessionId_ is still empty
    // and sessionNum_ is not yet that of the session being closed.
    send(SESSION_SERVICE, "session_end",
         {{"length", start.isNone() ? 0 : serverSeconds() - start.toInt64()},
          {"session_id", id},
          {"session_num", States::getData(Keys::SESSION_NUM)}},
         std::move(callback));
}

void GameAnalyticsController::trackDesignEvent(std::string_view name, double value)
{
    Record record{{"event_id", name}};
    // A value of 0 means that there is none, and the field is left out.
    if (value != 0) {
        record["value"] = value;
    }
    send(EVENT_SERVICE, "design", std::move(record));
}

void GameAnalyticsController::trackProgressionEvent(std::string_view action, std::string_view level)
{
    if (!enabled_) {
        return;
    }
    // Holds its own copies of the two texts: it may run after this method has returned, when the
    // views passed in may no longer be valid.
    const auto track = [this, step = std::string(action), name = std::string(level)] {
        Record record{{"event_id", step + ":" + name}};
        const std::string attemptsKey = States::key(Keys::ATTEMPTS_NUM, name);
        // A start is not an attempt. Fail, Fail, Complete on one level send attempt_num 1, 2 and
        // 3; Complete then clears the counter, after it has been read, so the next round begins at
        // 1.
        if (step != "Start") {
            record["attempt_num"] = countOneMore(attemptsKey);
        }
        if (step == "Complete") {
            States::setData(attemptsKey, {});
        }
        send(EVENT_SERVICE, "progression", std::move(record));
    };
    // Waits until this run has its session id, so that the event does not go out with an empty
    // one.
    callWhen([this] { return !sessionId_.empty(); }, {this, track}, SESSION_WAIT_SECONDS);
}

void GameAnalyticsController::trackResourceEvent(int amount, std::string_view flowType, std::string_view currency,
                                                 std::string_view itemType, std::string_view itemId)
{
    send(EVENT_SERVICE, "resource",
         {{"event_id", fmt::format("{}:{}:{}:{}", flowType, currency, itemType, itemId)}, {"amount", amount}});
}

void GameAnalyticsController::trackBusinessEvent(std::string_view itemType, std::string_view itemId, double price,
                                                 std::string_view currency, std::string_view reason,
                                                 const Value& receipt)
{
    // send() makes the same test, but by then the transaction counter would have been raised for a
    // record that is never sent.
    if (!enabled_) {
        return;
    }
    // Rounded because a price such as 19.99 times 100 comes to just under 1999 in floating point.
    const int cents = toInt(std::round(price * 100));
    Record record{{"event_id", fmt::format("{}:{}", itemType, itemId)},
                  {"amount", cents},
                  {"currency", currency},
                  {"transaction_num", countOneMore(Keys::TRANSACTION_NUM)},
                  {"cart_type", reason}};
    if (!receipt.isNone()) {
        record["receipt_info"] = receipt;
    }
    send(EVENT_SERVICE, "business", std::move(record));
}

void GameAnalyticsController::send(std::string_view service, std::string_view category, Record record,
                                   Callback<const Value&> callback)
{
    if (!enabled_) {
        return;
    }
    // The fields common to all records are added here, so callers pass only their own. Session id
    // and number are those held at the moment of sending.
    const DeviceDetails& device = MobileUtil::getDeviceDetails();
    record.merge(deviceFields());
    record.merge(Record{{"category", category},
                        {"v", 2},
                        {"device", device.deviceModel},
                        {"manufacturer", device.deviceManufacturer},
                        {"user_id", text::toLower(States::getData(States::USER_DEVICE_ID).toText())},
                        {"client_ts", serverSeconds()},
                        {"session_id", sessionId_},
                        {"session_num", sessionNum_}});
    MobileRequestController::getInstance().gameAnalyticsRequest(service, std::move(record), platform_,
                                                                std::move(callback));
}

Record GameAnalyticsController::deviceFields() const
{
    return {{"platform", platform_},
            {"os_version", platform_ + " " + MobileUtil::getDeviceDetails().deviceOS},
            {"sdk_version", "rest api v2"}};
}

int64_t GameAnalyticsController::serverSeconds() const
{
    return Date::now().millis() / 1000 - offset_;
}

} // namespace ormelin
