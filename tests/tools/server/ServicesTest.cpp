/*
 * Checks the rules of the game services from outside, by sending calls and reading the accounts
 * back. Most tests log in, make changes through the calls a game would send, and compare a later
 * read with sums worked out from the account's starting values. Where time matters, the server's
 * date is set by a control before the call whose effect depends on it. Controls also act for other
 * accounts without changing who is logged in.
 */
#include "ServerTest.h"

#include "platform/core/Text.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using namespace platform;
using namespace testing;
using Services = support::ServerTest;

// One field of each record, joined by blanks.
std::string column(const platform::Value& records, std::string_view key)
{
    std::string joined;
    for (const auto& record : records.list()) {
        joined += (joined.empty() ? "" : " ") + record[key].toText();
    }
    return joined;
}

TEST_F(Services, SavesAddUpNeverLowerProgressAndSurviveARestart)
{
    logIn("1001");
    EXPECT_EQ(user()["coins"], 0);
    EXPECT_FALSE(user().has("has_facebook_connect"));
    EXPECT_EQ(saveUser(R"({"has_facebook_connect": true})")["saved"], 1);
    // Setting a flag that is already set counts as nothing saved.
    EXPECT_EQ(saveUser(R"({"has_facebook_connect": true})")["saved"], 0);
    saveUser(R"({"coins": 100})");
    saveUser(R"({"coins": -30})");
    // Quantities are differences, as coins are: -1 and +5 on the 3 hints at the start leave the 7
    // expected below.
    call("Inventory/update", R"({"itemId": "hint", "quantity": -1})");
    call("Inventory/update", R"({"itemId": "hint", "quantity": 5})");
    call("Object/sync", R"({"data": {"max_level": 11, "stages": [{"stage": "1", "stars": 3, "points": 900}]}})");
    // Neither the lower level, the fewer stars nor the null may replace what is stored.
    call("Object/sync", R"({"data": {"max_level": 4, "stages": [{"stage": "1", "stars": 0, "points": null}]}})");
    // Stars and points each keep their own best: from 3 stars with 900 points and 1 star with 950,
    // the record becomes 3 and 950.
    call("object/save", R"({"data": {"level": [{"level_id": "1", "stars": 1, "points": 950}]}})");

    // No login follows, so the session has to outlast the restart along with the account.
    server.start();
    const Value found = get("object.find&data=level,inventory");
    EXPECT_EQ(found, parseJson(R"({"level": [{"level_id": "1", "stars": 3, "points": 950}],
                                   "inventory": [{"itemId": "hint", "quantity": 7}]})"));
    EXPECT_EQ(user()["coins"], 70);
    EXPECT_EQ(user()["max_level"], 11);
    EXPECT_EQ(user()["map"]["current_section_id"], "2");
    saveUser(R"({"max_level": 541})");
    EXPECT_EQ(user()["map"]["current_section_id"], "54");
}

// Between a stop and a start, a connection made elsewhere could be given the port, which the game goes on calling.
TEST_F(Services, AStoppedServersPortIsGivenToNobodyElseAndItListensThereAgain)
{
    logIn("1001");
    const std::string url = server.url();
    // The last part of the address still has its closing slash, at which atoi stops.
    const int port = std::atoi(platform::text::split(url, ":").back().c_str());
    server.stop();

    // As a connection's own end would, were it given this port.
    const int other = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in address{.sin_family = AF_INET,
                              .sin_port = htons(static_cast<uint16_t>(port)),
                              .sin_addr = {htonl(INADDR_LOOPBACK)},
                              .sin_zero = {}};
    // The bind must fail: the port stays taken even while the server is stopped.
    EXPECT_NE(::bind(other, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    EXPECT_NO_THROW(server.start());
    ::close(other);
    EXPECT_EQ(server.url(), url);
    // Read without a new login, so the session is still known after the stop.
    EXPECT_EQ(user()["facebook_id"], "1001");
}

TEST_F(Services, AChangeThatIsSentAgainIsAppliedOnceAndTheBalanceNeverGoesBelowZero)
{
    logIn("1002");
    const auto save = [&](const std::string& user, const std::string& id) {
        return call("object/save", R"({"data": {"change_id": ")" + id + R"(", "user": )" + user + "}}");
    };
    EXPECT_EQ(save(R"({"coins": 600})", "a"), parseJson(R"({"saved": 1})"));
    // The same id again reports success, marked as repeated, but adds nothing: 350 + 600 = 950,
    // not 1550.
    EXPECT_EQ(save(R"({"coins": 600})", "a"), parseJson(R"({"saved": 1, "repeated": 1})"));
    EXPECT_EQ(save(R"({"hearts": -2})", "b")["saved"], 1);
    EXPECT_EQ(save(R"({"hearts": -2})", "b")["repeated"], 1);
    EXPECT_EQ(user()["coins"], 950);
    EXPECT_EQ(user()["hearts"], 3);
    // The newest id comes first.
    EXPECT_EQ(user()["applied_changes"], parseJson(R"(["b", "a"])"));

    // Another device spent what this one did not know of; the next purchase is not eaten by a debt.
    saveUser(R"({"coins": -1330})");
    // 950 - 1330 would be -380, but 0 is stored, so the 600 bought next count in full instead of
    // leaving 220.
    EXPECT_EQ(user()["coins"], 0);
    saveUser(R"({"coins": 600})");
    EXPECT_EQ(user()["coins"], 600);
    EXPECT_ANY_THROW(server.control(R"(account 1002 {"coins": -380})"));
    // An empty change id is answered with an error and its coins are not added.
    EXPECT_TRUE(save(R"({"coins": 5})", "")["error"].toBool());
    EXPECT_EQ(user()["coins"], 600);
}

TEST_F(Services, AConnectSentAgainIsToldItWasSavedAndAnotherFindsThePrizeTaken)
{
    logIn("1001");
    const auto connect = [&](const std::string& id) {
        return call("object/save",
                    R"({"data": {"change_id": ")" + id + R"(", "user": {"has_facebook_connect": true}}})");
    };
    EXPECT_EQ(connect("first"), parseJson(R"({"saved": 1})"));
    EXPECT_EQ(connect("first"), parseJson(R"({"saved": 1, "repeated": 1})"));
    // A refused connect is not noted, so that it is refused however often it is sent.
    EXPECT_EQ(connect("second"), parseJson(R"({"saved": 0})"));
    EXPECT_EQ(connect("second"), parseJson(R"({"saved": 0})"));
    // Only the connect that was saved leaves its id here.
    EXPECT_EQ(user()["applied_changes"], parseJson(R"(["first"])"));
    EXPECT_EQ(user()["has_facebook_connect"], true);
}

TEST_F(Services, LivesComeBackEveryHalfHourFromTheFirstLoss)
{
    logIn("1002");
    // The date is set before the loss, as the half hours are counted from it.
    server.control("date 2026-03-01T15:10:00");
    saveUser(R"({"hearts": -5})");
    EXPECT_LT(user()["hearts_date"]["timeStamp"].toInt64(), user()["updated_at"]["timeStamp"].toInt64());

    // All five lives go at 15:10, so the first is back at 15:40 and the second at 16:10. The read
    // at 15:45 must not start a new half hour, or the second would come at 16:15. By 23:00 far
    // more than five half hours have passed, but the count stops at 5.
    const std::pair<std::string, int> steps[] = {{"15:39:59", 0}, {"15:45:00", 1}, {"16:10:00", 2}, {"23:00:00", 5}};
    for (const auto& [time, hearts] : steps) {
        server.control("date 2026-03-01T" + time);
        EXPECT_EQ(user()["hearts"], hearts) << time;
    }
    saveUser(R"({"hearts": 1})");
    // A life added to a full count is lost.
    EXPECT_EQ(user()["hearts"], 5);
}

TEST_F(Services, TheDailyStreakGrowsOnlyFromOneDayToTheNext)
{
    logIn("1002");
    const auto takePrizeOn = [&](const std::string& date) {
        server.control("date " + date);
        // Read before the prize is taken, so the text returned shows what the player finds on
        // arriving, not the effect of the save after it.
        const Value daily = user()["daily"];
        // The days sent by the game are ignored: the next day shows 2, not 100.
        saveUser(R"({"daily": {"received": "true", "days": 99}})");
        return daily["received"].toText() + " " + daily["days"].toText();
    };
    EXPECT_EQ(takePrizeOn("2026-03-31T08:00:00"), "false 1");
    EXPECT_EQ(takePrizeOn("2026-03-31T23:00:00"), "true 1");
    EXPECT_EQ(takePrizeOn("2026-04-01"), "false 2");
    // The second of April was missed, so the streak starts again at 1.
    EXPECT_EQ(takePrizeOn("2026-04-03"), "false 1");
    // Month 3 is April, as months count from 0.
    EXPECT_EQ(call("Mobile/server_date"), parseJson(R"({"year": 2026, "month": 3, "day": 3})"));
}

TEST_F(Services, ARequestForALifeIsAnsweredOnce)
{
    server.control("gift 1003 1002 5");
    logIn("1002");
    const auto send = [&](const std::string& kind) {
        call("Facebook/gift_send", R"({"facebook_id": ["1003"], "gift_id": ")" + kind + "\"}");
    };
    send("5");
    // The waiting gift is sent back just as it was read, which accepts it.
    call("Facebook/gift_receive", toJson(get("Facebook.gifts")["gifts"][0]));
    send("4");
    send("5");
    send("5");
    // Nothing is left waiting for 1002 after the gift was received.
    EXPECT_EQ(get("Facebook.gifts")["gifts"].size(), 0);
    EXPECT_EQ(column(server.control("call 1003 Facebook/gifts")["reply"]["gifts"], "gift_id"), "5 4 6 5");

    EXPECT_EQ(get("object.find&data=friend")["friend"][0][0]["gifts"].size(), 4);
    server.control("date 2026-03-02");
    // With the new date the same friend's record lists no gifts any more.
    EXPECT_EQ(get("object.find&data=friend")["friend"][0][0]["gifts"].size(), 0);
}

TEST_F(Services, FriendsAreSplitByWhoPlaysAndRankedByPoints)
{
    logIn("1001");
    EXPECT_EQ(call("Facebook/friends_count"), parseJson(R"({"total": 8, "playing": 5})"));
    const Value invitable = get("Facebook.invitable_friends&limit=2")["friends"];
    EXPECT_EQ(column(invitable, "id"), "1007 1008");
    EXPECT_EQ(invitable[0]["picture"]["data"]["url"], server.url() + "1007/picture");

    call("object/save", R"({"data": {"level": [{"level_id": 60, "stars": 3, "points": 99000}]}})");
    const Value ranked = call("ranking/get", R"({"object_id": 60})")["ranking"]["users"];
    // The 99000 points just saved put user 1 ahead of user 5.
    EXPECT_EQ(column(ranked, "user_id"), "1 5");
    EXPECT_EQ(column(ranked, "position"), "1 2");

    // Runs the call as account 1002 while 1001 stays logged in.
    server.control(R"(call 1002 object/save_gold_log {"data": {"coins_added": 9, "coins": 9, "message": "daily"}})");
    server.control(R"(call 1003 object/save_gold_log {"data": {"coins_added": 9, "coins": 9, "message": "coins_1"}})");
    // The entry with "daily" does not bring 1002 into the list, while the one with "coins_1" puts
    // 1003 at its head.
    EXPECT_EQ(column(call("Facebook/friends_order")["friends"], "facebook_id"), "1003 1005");
}

TEST_F(Services, CodesAndDayWordsPayOnce)
{
    const auto redeem = [&](const std::string& code) {
        return call("mobile/redeem_code", R"({"code": ")" + code + "\"}")["reward"]["type"];
    };
    // A braced list is evaluated from left to right, so the second WELCOME really is the later
    // one. It gives 10 instead of 1, BYGONE gives 9 each time, and an unknown code has no reward
    // type. All of this happens before a login.
    EXPECT_THAT((List{redeem("WELCOME"), redeem("WELCOME"), redeem("BYGONE"), redeem("BYGONE"), redeem("NOSUCH")}),
                ElementsAre(1, 10, 9, 9, Value()));
    logIn("1002");
    // The code pays again after the login, so its earlier use is not held against account 1002.
    EXPECT_THAT((List{redeem("WELCOME"), redeem("WELCOME")}), ElementsAre(1, 10));

    const Value word = call("Dayword/get_word", R"({"language": "de"})")["word"];
    const std::string claim = toJson(Record{{"language", "de"}, {"word", word["id"]}});
    EXPECT_EQ(call("Dayword/save", claim)["success"], true);
    EXPECT_EQ(call("Dayword/save", claim)["success"], false);
    EXPECT_EQ(call("Dayword/get_word", R"({"language": "de"})")["word"]["received"], "true");
    server.control("date 2026-03-02");
    // The word of an earlier day can no longer be claimed: the reply is an error, not just a false
    // success.
    EXPECT_TRUE(call("Dayword/save", claim).has("error"));
}

TEST_F(Services, TheDirectoryHasMutualFriendsAndAPictureOfEverybody)
{
    const Value users = parseJson(fetch({.url = "directory"}).body)["users"];
    ASSERT_EQ(users.size(), 10);
    for (const Value& person : users.list()) {
        for (const Value& id : person["friends"].list()) {
            // Finds a person by place, so the list must be sorted by id without gaps from 1001: id
            // 1004 is at index 3.
            EXPECT_THAT(users[id.toInt() - 1001]["friends"].list(), Contains(person["id"]));
        }
        const std::string png = fetch({.url = person["id"].toText() + "/picture?width=64&height=48"}).body;
        // Stops here on anything that is not a PNG, before the header is cut apart below.
        ASSERT_THAT(png, StartsWith("\x89PNG"));
        // In a PNG, bytes 16 to 23 hold the width and the height, four bytes each with the highest
        // first: 0x40 is 64 and 0x30 is 48. The length 8 is given because the text would otherwise
        // end at its first zero byte.
        EXPECT_EQ(png.substr(16, 8), std::string("\0\0\0\x40\0\0\0\x30", 8));
    }
}

} // namespace
