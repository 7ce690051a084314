/*
 * Calls the test server as a client would and checks who may do what, how bad input is answered
 * and how much one client can take up. Most tests log in, send calls through the fixture's helpers
 * and then look at the result from the client's side or through the server's controls. Where a
 * call must leave an account alone, standingOf is taken before and after and the two are compared.
 */
#include "ServerTest.h"

#include "platform/core/Text.h"
#include "support/Present.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

namespace {

using namespace platform;
using namespace testing;

// Lets a test compare a whole account at two moments. The two dates are dropped because they would
// differ even if no call had touched the account.
struct Access : support::ServerTest {
    // All of an account but the dates, which move with every frame.
    Value standingOf(const std::string& id)
    {
        Value standing = server.control("account " + id);
        Value user = standing["user"];
        user.remove("updated_at");
        user.remove("hearts_date");
        standing.set("user", user);
        return standing;
    }
};

struct Case {
    const char* service;
    const char* fields;
};

TEST_F(Access, EveryAccountServiceNeedsTheCookieAndNoForeignToken)
{
    const Case cases[] = {
        {"object/find", R"({"data": "user"})"},
        {"object/save", R"({"data": {"user": {"coins": 5}}})"},
        {"object/save_gold_log", R"({"data": {"coins_added": 5, "coins": 5}})"},
        {"Object/sync", R"({"data": {"max_level": 9}})"},
        {"Object/save_daily_log", "{}"},
        {"Object/time_since_purchase", "{}"},
        {"instance/generate", "{}"},
        {"Inventory/update", R"({"itemId": "hint", "quantity": 1})"},
        {"Facebook/friend", "{}"},
        {"Facebook/friends_count", "{}"},
        {"Facebook/friends_order", "{}"},
        {"Facebook/invitable_friends", "{}"},
        {"Facebook/gifts", "{}"},
        {"Facebook/gift_sent", "{}"},
        {"Facebook/gift_send", R"({"gift_id": "4", "facebook_id": ["1002"]})"},
        {"Facebook/gift_receive", R"({"id": "1"})"},
        {"Facebook/gift_receive_all", R"({"ids": []})"},
        {"ranking/get", R"({"object_id": 1})"},
        {"Event/get_progress", "{}"},
        {"Event/save_progress", R"({"data": {"id": "1", "progress": {}}})"},
        {"email/coming_soon", R"({"email": "ada@example.org"})"},
        {"email/get_coming_soon", "{}"},
    };
    // Makes each call with the given token added to its fields and expects the same error from all
    // of them. An empty value stands for no error, as that is what a reply without the field
    // gives.
    const auto expectAll = [&](const char* token, const Value& error) {
        for (const auto& [service, json] : cases) {
            Value fields = parseJson(json);
            fields.set("access_token", token);
            EXPECT_EQ(call(service, toJson(fields))["error"], error) << service;
        }
    };
    // The same calls go out three times: with a token but no cookie, with the cookie of 1001 and
    // the token of 1002, and with a matching pair. The last round gets through, so each row has to
    // be a valid call for 1001.
    expectAll("sandbox-1001-1", "not logged in");
    logIn("1001");
    expectAll("sandbox-1002-1", "the token is another user's");
    expectAll("sandbox-1001-1", {});
}

TEST_F(Access, OnlyLiveTokensAndTheirCookiesCount)
{
    // The cookie here holds a bare user id, which must not pass for a session.
    const auto forged =
        fetch({.url = "gateway?target_uri=object.find&data=user", .headers = {"Cookie: ormelin_login=1002"}});
    EXPECT_TRUE(parseJson(forged.body).has("error"));

    for (const char* token : {"", "1002", "sandbox-1002-2", "sandbox-9999-1", "' OR 1=1 --"}) {
        // Logs in afresh for each token, so that there is a session for the refused log-in to end.
        // Without it, the check that no user is left would prove nothing after the first round.
        logIn("1002");
        EXPECT_TRUE(logInWith(token).has("error")) << token;
        EXPECT_TRUE(user().isNone()) << "the earlier log-in lives on";
    }

    logIn("1002");
    // Revoking ends both the open session and the old token. The new token is read from the
    // directory, where Bruno is the second user.
    server.control("revoke 1002");
    EXPECT_TRUE(user().isNone());
    EXPECT_TRUE(logInWith("sandbox-1002-1").has("error"));
    logInWith(parseJson(fetch({.url = "directory"}).body)["users"][1]["token"].toText());
    EXPECT_EQ(user()["name"], "Bruno Teixeira");
}

TEST_F(Access, NobodyReachesAnotherAccount)
{
    // The gift is sent before the standing is taken, so that it is part of what must stay the
    // same.
    server.control("gift 1003 1002 4");
    const Value before = standingOf("1002");

    logIn("1010");
    // The ids in the saved data belong to someone else. The account that is written must come from
    // the session, so 1010 keeps its own facebook_id.
    saveUser(R"({"id": "2", "facebook_id": "1002", "coins": 7})");
    EXPECT_EQ(user()["facebook_id"], "1010");
    // Taking another user's gift is answered with a count of 0 rather than an error, so the reply
    // alone does not tell that the gift is still there; the last line of the test does.
    EXPECT_EQ(call("Facebook/gift_receive", R"({"id": "1"})")["saved"], 0);
    EXPECT_EQ(call("Facebook/gift_receive_all", R"({"ids": ["1", "1 OR 1=1"]})")["saved"], 0);
    EXPECT_TRUE(call("Facebook/gift_send", R"({"gift_id": "4", "facebook_id": ["1002"]})").has("error"));
    EXPECT_EQ(get("Facebook.gifts")["gifts"].size(), 0);
    EXPECT_EQ(call("ranking/get", R"({"object_id": 1})")["ranking"]["users"].size(), 1);

    EXPECT_EQ(standingOf("1002"), before);
    // Asked as 1002 through the control, which leaves the session of 1010 as it is.
    EXPECT_EQ(server.control("call 1002 Facebook/gifts")["reply"]["gifts"].size(), 1);
}

TEST_F(Access, MalformedCallsGetAnErrorAndChangeNothing)
{
    logIn("1002");
    const Value before = standingOf("1002");
    // Several rows put a good value beside a bad one, such as coins 5 with max_level 542, or the
    // friend 1003 with a null. Such a call must be refused as a whole: if the good half were kept,
    // the standing or the list of sent gifts would show it afterwards. The first row differs from
    // a sound call by its capital O alone.
    const Case cases[] = {
        {"Object/save", R"({"data": {"user": {"coins": 5}}})"},
        {"", "{}"},
        {"object/save", "[1]"},
        {"object/save", R"({"data": "coins"})"},
        {"object/save", R"({"data": {"user": []}})"},
        {"object/save", R"({"data": {"user": {"coins": "5 gold"}}})"},
        {"object/save", R"({"data": {"user": {"coins": "nan"}}})"},
        {"object/save", R"({"data": {"user": {"coins": 1.5}}})"},
        {"object/save", R"({"data": {"user": {"coins": 1e300}}})"},
        {"object/save", R"({"data": {"user": {"coins": 5, "max_level": 542}}})"},
        {"object/find", R"({"data": "user,sessions"})"},
        {"Object/sync", R"({"data": {"max_level": 99, "stages": [{"stage": "90", "stars": 3}, {"stage": "0"}]}})"},
        {"Object/sync", R"({"data": {"stages": [{"stage": "1", "stars": 4}]}})"},
        {"Inventory/update", R"({"itemId": {}, "quantity": 1})"},
        {"Facebook/gift_send", R"({"gift_id": "9", "facebook_id": ["1003"]})"},
        {"Facebook/gift_send", R"({"gift_id": "4", "facebook_id": ["1003", null]})"},
        // More than the game can ask in one call.
        {"Facebook/gift_send", R"({"gift_id": "4", "facebook_id": ["1003", "1004", "1003"]})"},
        {"object/save", R"({"data": {"user": {"coins": 1000001}}})"},
        {"object/save", R"({"data": {"user": {"coins": -1000000000}}})"},
        {"object/save", R"({"data": {"user": {"hearts": 6}}})"},
        {"object/save", R"({"data": {"user": {"hearts": -50}}})"},
        {"object/save_gold_log", R"({"data": {"coins_added": 1000000000, "coins": 5}})"},
        {"ranking/get", R"({"object_id": [1]})"},
        {"mobile/redeem_code", R"({"code": null})"},
        {"Dayword/get_word", R"({"language": "xx"})"},
    };
    for (const auto& [service, fields] : cases) {
        EXPECT_TRUE(call(service, fields).has("error")) << service << " " << fields;
    }
    EXPECT_EQ(standingOf("1002"), before);
    EXPECT_EQ(call("Facebook/gift_sent")["sent"].size(), 0);
}

TEST_F(Access, BrokenBytesNeverBringItDown)
{
    logIn("1002");
    const std::string sound = *callOf("object/save", R"({"data": {"user": {"coins": 5}}})").body;
    // Each shorter length, from 0 up, is an incomplete call and must give 400. A spoilt byte may
    // fall inside a text and leave the call readable, so there 200 is accepted too, but no other
    // status.
    for (size_t index = 0; index < sound.size(); ++index) {
        EXPECT_EQ(fetch(post(sound.substr(0, index))).status, 400) << index;
        std::string spoilt = sound;
        spoilt[index] = '\xff';
        EXPECT_THAT(fetch(post(spoilt)).status, AnyOf(200, 400)) << index;
    }
    // 2 << 20 is 2,097,152 bytes, which is refused for its size, before the question of its
    // format.
    EXPECT_EQ(fetch(post(std::string(2 << 20, 'x'))).status, 413);
    EXPECT_TRUE(get("%ff%00&%fe=%c3").has("error"));
    for (const char* path : {"9999/picture", "1002/picture?width=0", "1002/picture?height=99999", "..%2f1/picture"}) {
        EXPECT_FALSE(fetch({.url = path}).isOk()) << path;
    }
    // The session from the start still works after all this, and the log can still be read as a
    // whole.
    EXPECT_EQ(user()["name"], "Bruno Teixeira");
    EXPECT_NO_THROW(server.calls());
}

TEST_F(Access, TheLogHoldsEveryCallAndNoToken)
{
    logIn("1002");
    get("Facebook.gifts&access_token=sandbox-1002-1&fbToken=sandbox-1002-1");
    // The token sits inside a list here and under other names in the next calls, so masking has to
    // reach nested fields and go by more than one spelling.
    call("mobile/queue", R"({"data": [{"access_token": "sandbox-1002-1", "level": 3}]})");
    call("Facebook/friend", R"({"token": "sandbox-1002-1", "data": {"AccessToken": "sandbox-1002-1"}})");
    call("mobile/queue", R"({"data": {"user": {"session_token": "sandbox-1002-1", "password": "secret"}}})");

    EXPECT_THAT(server.services(),
                ElementsAre("login/in", "Facebook/gifts", "mobile/queue", "Facebook/friend", "mobile/queue"));
    // Entry 0 is the log-in, so 2 is the first queue call. Its level is still there: masking
    // replaces the secret values and keeps the fields around them.
    EXPECT_EQ(server.calls()[2]["fields"]["data"][0]["level"], 3);
    EXPECT_EQ(server.calls()[3]["fields"]["data"]["AccessToken"], "***");
    EXPECT_EQ(server.calls()[4]["fields"]["data"]["user"]["password"], "***");
    EXPECT_THAT(toJson(server.calls()), Not(HasSubstr("sandbox-")));
}

TEST_F(Access, ABodyUnfoldsOnlySoFar)
{
    logIn("1002");
    // A text of 30 KB and 150 references to it: 4.5 MB, more than the largest call of the game.
    const std::string word(30'000, 'w');
    const Value vast = Record{{"data", Record{{"words", List(150, word)}}}};
    // The encoding writes the text once and then refers back to it, so a small request stands for
    // a large value.
    const http::Request request = post(amf::encodeCall({"object/save", List{vast}}));
    // Makes sure that the request itself is small. Otherwise the refusal might be for the bytes
    // sent and would say nothing about unfolding.
    ASSERT_LT(support::present(request.body).size(), 60'000U);
    const http::Response refused = fetch(request);
    EXPECT_EQ(refused.status, 400) << refused.body.substr(0, 200);
    EXPECT_THAT(refused.body, HasSubstr("too large")) << refused.status;

    // The game's largest call, all of its progress, passes.
    List stages;
    // One record for each of 540 levels, with max_level one beyond them. The limit on unfolding
    // has to leave room for this.
    for (int level = 1; level <= 540; ++level) {
        stages.emplace_back(Record{{"stage", std::to_string(level)}, {"stars", 3}, {"points", 123'456}});
    }
    EXPECT_EQ(call("Object/sync", toJson(Record{{"data", Record{{"max_level", 541}, {"stages", stages}}}}))["saved"],
              1);
}

TEST_F(Access, InventoryCountsStayWithin32Bits)
{
    logIn("1002");
    // Three times 1,000,000,000 would pass the 32-bit maximum of 2,147,483,647. The count stays at
    // what the first call gave.
    for (int time = 0; time < 3; ++time) {
        call("Inventory/update", R"({"itemId": "hint", "quantity": 1000000000})");
    }
    EXPECT_EQ(get("object.find&data=inventory")["inventory"][0]["quantity"], 1'000'000'000);
    // Taking one away gives 999,999,999, which shows that the stored count is 1,000,000,000 and
    // not a larger one cut down for the reply.
    call("Inventory/update", R"({"itemId": "hint", "quantity": -1})");
    EXPECT_EQ(get("object.find&data=inventory")["inventory"][0]["quantity"], 999'999'999);
}

// Connections that never finish their request hold a thread each, up to a bound; then the others wait.
TEST_F(Access, ConnectionsHoldOnlySoManyThreads)
{
    // Linux lists each thread of a process as a folder under its task folder, so counting the
    // entries counts the threads.
    const auto threadsOfServer = [&] {
        const auto tasks = std::filesystem::path("/proc") / std::to_string(server.processId()) / "task";
        return std::distance(std::filesystem::directory_iterator(tasks), std::filesystem::directory_iterator());
    };
    constexpr int CONNECTIONS = 150;
    // The server's bound, with room for its listener and a few more of its own.
    constexpr int MOST_THREADS = 64 + 6;
    // The request line without the blank line that ends the headers, so the server goes on waiting
    // for the rest.
    constexpr std::string_view START = "POST /gateway HTTP/1.1\r\n";

    // The address ends in a slash, so the last piece is the port followed by it, and stoi stops at
    // the slash.
    const int port = std::stoi(text::split(server.url(), ":").back());
    // A few at a time, as the server's queue of connections is short.
    std::vector<int> sockets;
    for (int count = 0; count < CONNECTIONS; ++count) {
        const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        ::fcntl(socket, F_SETFL, O_NONBLOCK);
        // Without blocking, the connection is still under way as this returns.
        (void)::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
        sockets.push_back(socket);
        // A pause after each fifth connection, 30 in all.
        if (count % 5 == 4) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    // Should the server have closed a connection, MSG_NOSIGNAL makes the send fail instead of
    // raising SIGPIPE, which would end the test.
    for (const int socket : sockets) {
        ::send(socket, START.data(), START.size(), MSG_NOSIGNAL);
    }
    // Gives the server time to take the connections up. Counted too early, the threads would be
    // few whatever the bound. With one for each of the 150 connections, the count would be well
    // over 70.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_LE(threadsOfServer(), MOST_THREADS);
    // Closing them frees the threads they held, so that the log-in below can be served.
    for (const int socket : sockets) {
        ::close(socket);
    }
    logIn("1002");
    EXPECT_EQ(user()["name"], "Bruno Teixeira");
}

} // namespace
