/*
 * Drives the test server's control commands and checks what they do to calls sent through the HTTP
 * client. Each test starts logged in as account 1001, sets a trouble or a date by a control text,
 * and then reads the balance to see whether a call was carried out or only answered. The tests for
 * held calls send without waiting and then move frames and the clock by hand, so the order of
 * control, send, release and frame is what they check.
 */
#include "ServerTest.h"
#include "platform/core/Clock.h"
#include "platform/core/Frames.h"
#include "support/Present.h"

namespace {

using namespace platform;
using namespace testing;

struct Controls : support::ServerTest {
    static constexpr const char* ADD_GOLD = R"({"data": {"user": {"coins": 1}}})";

    void SetUp() override { logIn("1001"); }

    // Leaves the call in flight.
    void beginSaving()
    {
        http::Request request = callOf("object/save", ADD_GOLD);
        request.url = server.gateway();
        const size_t callsBefore = server.calls().size();
        // The answer goes to a member, not a local, because it may arrive long after this method
        // has returned.
        http::send(request, {this, [this](const http::Response& response) { answer = response; }});
        // Ends once the server has recorded one more call than before, or after 500 tries; the
        // value passed to the wait grows by 10 each turn.
        for (int tries = 0; tries < 500 && server.calls().size() == callsBefore; ++tries) {
            http::waitForReplies(int64_t{10} * (tries + 1));
        }
        Frames::run();
    }

    Value gold() { return server.control("account 1001")["user"]["coins"]; }

    std::optional<http::Response> answer;
};

TEST_F(Controls, TroublesCarryOutNothingAndEndByCountOrMending)
{
    server.control("fail object/save 2");
    EXPECT_EQ(fetch(callOf("object/save", ADD_GOLD)).status, 503);
    // This read goes through object.find, so it does not use up the count of 2: the next save
    // still fails and the third one pays.
    EXPECT_EQ(user()["coins"], 0);
    EXPECT_EQ(fetch(callOf("object/save", ADD_GOLD)).status, 503);
    EXPECT_EQ(call("object/save", ADD_GOLD)["saved"], 1);

    server.control("fault *");
    EXPECT_TRUE(amf::decodeReply(fetch(callOf("object/save", ADD_GOLD)).body).isFault);
    EXPECT_EQ(get("mobile.features")["type"], 0);
    server.control("refuse object/save");
    EXPECT_EQ(call("object/save", ADD_GOLD)["saved"], 0);
    server.control("reply object/save [1, 2]");
    EXPECT_EQ(call("object/save", ADD_GOLD), parseJson("[1, 2]"));
    server.control("mend");
    // Still 1 from the save after the count ran out: the faulted, the refused and the replaced
    // call added no coin.
    EXPECT_EQ(user()["coins"], 1);

    for (const char* wrong : {"fail", "fail x 0", "mend a b", "date soon", "gift 1001 1010 4", "account 7", "dance"}) {
        EXPECT_ANY_THROW(server.control(wrong)) << wrong;
    }
}

TEST_F(Controls, ALateCallIsCarriedOutAtOnceAndAnsweredInTheFrameAfterRelease)
{
    server.control("late object/save 1");
    beginSaving();
    // The coin is already booked while the caller has no answer yet.
    EXPECT_EQ(gold(), 1);
    EXPECT_FALSE(answer);

    server.control("release");
    Frames::run();
    ASSERT_TRUE(answer);
    EXPECT_EQ(amf::decodeReply(support::present(answer).body).value["saved"], 1);
}

TEST_F(Controls, AStalledCallRunsIntoTheTimeOut)
{
    server.control("stall object/save");
    beginSaving();
    // Releasing does not help a stalled call: it ends with status 0 once the clock has moved on,
    // and its coin is never added.
    server.control("release");
    Clock::step(60'000'000);
    Frames::run();
    ASSERT_TRUE(answer);
    EXPECT_EQ(support::present(answer).status, 0);
    EXPECT_EQ(gold(), 0);
}

TEST_F(Controls, TheClockFollowsTheCallerAndRunsOnFromASetDate)
{
    server.control("date 2026-12-31T23:00:00");
    // One hour after 23:00 on 31 December is midnight on 1 January 2027; months count from 0, so
    // January is 0.
    const Record later{{"t", Date::now().millis() + 3'600'000}};
    EXPECT_EQ(call("Mobile/server_date", toJson(later)), parseJson(R"({"year": 2027, "month": 0, "day": 1})"));
}

} // namespace
