/*
 * Drives the game's own record keeping, the GameAnalytics relay, the A/B test groups and the
 * AppsFlyer attribution, and checks what each sends and what it leaves in the stored states. A
 * test acts, then takes the calls made so far; taking them also empties the list, so the next
 * check sees only what came after it. Sending depends on init(): the first test makes its calls
 * without it and expects silence, while the tests of the records, the relay and the groups call it
 * themselves.
 */
#include "ShellFixture.h"
#include "ormelin/mobile/marketing/AppsFlyerController.h"
#include "ormelin/mobile/tracking/GameAnalyticsController.h"
#include "ormelin/mobile/tracking/GameAnalyticsUtil.h"
#include "ormelin/mobile/tracking/MobileTracking.h"
#include "ormelin/mobile/tracking/MobileTrackingRequest.h"
#include "ormelin/test/ABTestController.h"
#include "platform/core/Clock.h"
#include "platform/core/Json.h"
#include "platform/services/Device.h"

using namespace ormelin;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct Tracking : ShellFixture {
    Tracking() { start(); }

    // Keeps the service names in the order of sending, so that a single ElementsAre checks both
    // which calls went out and that no others did.
    static std::vector<std::string> servicesOf(const List& calls)
    {
        std::vector<std::string> services;
        for (const Value& call : calls) {
            services.push_back(call["service"].toText());
        }
        return services;
    }

    // Reads the stored state anew each time, so a test sees what was written to it and not a copy
    // held by the request object.
    static List queue() { return States::getData("mobile_tracking_request_queue").list(); }

    MobileTracking& records = MobileTracking::getInstance();
    GameAnalyticsController& relay = GameAnalyticsController::getInstance();
    const Value levelResult = Record{{"level", List{Record{{"level_id", "4"}, {"stars", 2}}}}};
};

TEST_F(Tracking, NothingIsSentOrStoredByWhatStartUpLeavesOff)
{
    records.startInstance();
    records.saveLevel(levelResult);
    records.saveOrder("gold_600", "coins", "order", "receipt");
    records.saveRecord({{"level_id", 4}, {"wins", 1}});
    relay.startSession();
    relay.trackDesignEvent("StoreWindow:Show");
    relay.trackProgressionEvent("Fail", "Level_004");
    relay.trackBusinessEvent("Product", "gold_600", 1.99, "USD", "coins");

    EXPECT_THAT(takeCalls(), IsEmpty());
    // The keys must be absent, not zero: a call that sends nothing may not create a device id or
    // move a counter either.
    for (const std::string_view key :
         {States::USER_DEVICE_ID, GameAnalyticsUtil::SESSION_NUM, GameAnalyticsUtil::TRANSACTION_NUM}) {
        EXPECT_TRUE(States::getData(key).isNone()) << key;
    }
    EXPECT_FALSE(ABTestController::getInstance().isInTestGroup("chest_event"));
}

TEST_F(Tracking, ANewDeviceIsRecordedOnceAndAnAttemptWithItsLength)
{
    records.init();
    List calls = takeCalls();
    ASSERT_THAT(servicesOf(calls), ElementsAre("mobile/save_user", "mobile/save_session"));
    // The id that was sent is the one that was stored, so later records can be tied to the same
    // device.
    EXPECT_EQ(calls[0]["fields"]["user"]["device_id"], States::getData(States::USER_DEVICE_ID));
    EXPECT_EQ(calls[0]["fields"]["user"]["coins"], 1000);
    EXPECT_EQ(calls[1]["fields"]["session"]["platform"], "ANDROID");

    records.startInstance();
    // The second start is ignored while an attempt is running, so the list below holds one
    // save_instance before the level.
    records.startInstance();
    // 89,600 ms are 89.6 seconds, which are reported as 90 and not cut to 89.
    Clock::shiftWall(89'600);
    records.saveLevel(levelResult);
    calls = takeCalls();
    // Saving the level also ends the attempt: its instance goes out again under the same id, now
    // with its length.
    ASSERT_THAT(servicesOf(calls), ElementsAre("mobile/save_instance", "mobile/save_level", "mobile/save_instance"));
    EXPECT_EQ(calls[2]["fields"]["instance"]["instance_id"], calls[0]["fields"]["instance"]["instance_id"]);
    EXPECT_EQ(calls[2]["fields"]["instance"]["time"], 90);
}

TEST_F(Tracking, OfflineRecordsWaitInOrderUntilAFlushHasDeliveredThem)
{
    records.init();
    takeCalls();
    setDeviceOnline(false);
    for (const int level : {1, 2, 3}) {
        records.saveRecord({{"level_id", level}, {"wins", 1}});
    }
    setDeviceOnline(true);

    // Just the next flush fails, so the first executeQueue() meets the error and the second gets
    // through.
    server.control("fail mobile/queue 1");
    MobileTrackingRequest::getInstance().executeQueue(2);
    takeCalls();
    // A failed flush takes nothing out of the queue, otherwise the records would be lost.
    EXPECT_EQ(queue().size(), 3);

    MobileTrackingRequest::getInstance().executeQueue(2);
    const List calls = takeCalls();
    ASSERT_THAT(servicesOf(calls), ElementsAre("mobile/queue"));
    // The argument 2 limits the batch: levels 1 and 2 travel in one call, and level 3 stays behind
    // for the next flush.
    EXPECT_EQ(calls[0]["fields"]["data"].list().size(), 2);
    EXPECT_EQ(calls[0]["fields"]["data"][0]["method"], "mobile/save_record");
    ASSERT_EQ(queue().size(), 1);
    EXPECT_EQ(queue()[0]["params"]["record"]["level_id"], 3);
}

TEST_F(Tracking, TheRelayClosesAnEarlierSessionAndCountsAttemptsUntilAWin)
{
    // The reply itself is valid, but the text inside it is cut-off JSON; the relay must stay
    // unavailable after it and still be able to start at the next init().
    server.control(R"(reply GameAnalytics/init {"response": "{broken"} 1)");
    relay.init();
    takeCalls();
    EXPECT_FALSE(relay.available());

    // A stored session id means that the last session was never closed. The relay ends it under
    // its old id and then opens the next one, number 6 + 1 = 7.
    States::setData(GameAnalyticsUtil::SESSION_ID, "earlier");
    States::setData(GameAnalyticsUtil::SESSION_NUM, 6);
    relay.init();
    List calls = takeCalls();
    ASSERT_THAT(servicesOf(calls), ElementsAre("GameAnalytics/init", "GameAnalytics/session", "GameAnalytics/session"));
    EXPECT_EQ(calls[1]["fields"]["data"]["category"], "session_end");
    EXPECT_EQ(calls[1]["fields"]["data"]["session_id"], "earlier");
    EXPECT_EQ(calls[2]["fields"]["data"]["session_num"], 7);

    // Start carries no attempt number, the first Fail is attempt 1 and the win is attempt 2. The
    // win clears the count, so the Fail after it is 1 again.
    const std::pair<const char*, Value> steps[] = {{"Start", {}}, {"Fail", 1}, {"Complete", 2}, {"Fail", 1}};
    for (const auto& [action, attempt] : steps) {
        relay.trackProgressionEvent(action, "Level_004");
        calls = takeCalls();
        ASSERT_EQ(calls.size(), 1) << action;
        EXPECT_EQ(calls[0]["fields"]["data"]["event_id"], std::string(action) + ":Level_004");
        EXPECT_EQ(calls[0]["fields"]["data"]["attempt_num"], attempt) << action;
    }
}

TEST_F(Tracking, OnlyTheFirstEntryOfATestCountsAndAFailedLoadKeepsTheGroups)
{
    ABTestController& tests = ABTestController::getInstance();
    // Test "b" comes twice. Its first entry decides, and the lower-case "b" there is not the group
    // "B", so the later "B" changes nothing.
    server.control(R"(reply AbTest/list {"tests": [{"id": "a", "group": "B"}, {"id": "b", "group": "b"},)"
                   R"( {"id": "b", "group": "B"}]} 1)");
    tests.init();
    takeCalls();
    // The second load fails, and "a" must still be known from the first.
    server.control("fail AbTest/list");
    tests.init();
    takeCalls();

    EXPECT_TRUE(tests.isInTestGroup("a"));
    EXPECT_FALSE(tests.isInTestGroup("b"));
    EXPECT_FALSE(tests.isInTestGroup("c"));
}

TEST_F(Tracking, AFunnelStepIsAttributedOnceAndAPurchaseEveryTime)
{
    AppsFlyerController& attribution = AppsFlyerController::getInstance();
    runSandboxCommand({"attribution", "clear"});
    for (int time = 0; time < 2; ++time) {
        attribution.trackEvent("LEVEL_002_START", "", true);
        attribution.trackPurchase("gold_600", "purchase", 1.99, "USD");
    }

    const List calls = runSandboxCommand({"attribution", "calls"})["calls"].list();
    // Two rounds make three calls and not four: the step, its purchase, and the purchase of the
    // second round.
    ASSERT_EQ(calls.size(), 3);
    EXPECT_THAT(toJson(calls[0]), testing::HasSubstr("LEVEL_002_START"));
    EXPECT_THAT(toJson(calls[2]), testing::HasSubstr("af_purchase"));
    // This stored mark, made of a prefix and the event's name, is what outlasts the call and tells
    // that the step was already reported.
    EXPECT_EQ(States::getData("APPSFLYER_LEVEL_002_START"), true);
}

} // namespace
