/*
 * Sends real HTTP requests to a local server and checks what goes over the wire, what the
 * callbacks get and how the busy count moves. A test sets the server's answers, makes its calls,
 * and then calls deliverReplies, which waits for the network and runs the frame in which callbacks
 * happen. Timeouts and the closing of the busy view run on simulated time instead. The busy
 * controller and the resource cache are shared objects, reached through getInstance.
 */
#include "platform/core/Json.h"
#include "platform/net/Amf.h"
#include "platform/net/Http.h"
#include "platform/vector/Rasterize.h"
#include "support/DataFolder.h"
#include "support/Present.h"
#include "support/ReportedErrors.h"
#include "support/Time.h"
#include "velloqengine/events/EventBroadcaster.h"
#include "velloqengine/net/content/ResourceLoader.h"
#include "velloqengine/net/content/ResourceManager.h"
#include "velloqengine/net/loader/DataLoaderEvent.h"
#include "velloqengine/net/loader/DataLoderController.h"
#include "velloqengine/net/request/RequestController.h"
#include "velloqengine/net/request/RequestErrorEvent.h"
#include "webserver/WebServer.h"

#include <gmock/gmock.h>

using namespace velloqengine;
using support::deliverReplies;
using Answer = support::WebServer::Answer;

namespace {

struct BusyView : IDataLoaderView {
    void create(const ContainerPtr&) override { isShown = true; }
    void destroy() override { isShown = false; }

    bool isShown = false;
};

struct RequestTest : testing::Test, Owner {
    RequestTest()
    {
        client.init(server.url("/gateway"), server.url("/public/"), "02");
        busy.init(nullptr, view);
    }

    // Gives the bytes of a picture 3 wide and 2 high, passed through present. It also leaves
    // picture.png in the folder, which the test of failed loads uses as a file outside the game.
    std::string picture()
    {
        vec::writePng(Bitmap(3, 2), folder.path / "picture.png");
        return support::present(readFile(folder.path / "picture.png"));
    }

    support::DataFolder folder;
    support::WebServer server;
    RequestController client;
    DataLoderController& busy = DataLoderController::getInstance();
    std::shared_ptr<BusyView> view = std::make_shared<BusyView>();
    List replies;
    // Appends each reply, null ones too, so that comparing the list checks how often the callback
    // ran as well as what it got.
    DataCallback collect{this, [this](const Value& reply) { replies.push_back(reply); }};
};

TEST_F(RequestTest, BothTransportsSpeakTheServersWireForm)
{
    // The test compares this with the time in both requests, so the clock must not move between
    // here and the calls.
    const int64_t now = Clock::wallMillis();
    client.callBasicRequest("object/find/all", {{"t", 1}, {"data", "user,level"}}, collect);
    client.callAMFRequest("object/save", {}, collect);
    deliverReplies();

    const auto requests = server.requests();
    // Only the first slash of the method turns into a dot here, while the AMF call keeps
    // "object/save" as it is. The caller's own t of 1 gives way to the current time.
    EXPECT_EQ(requests.at(0).query,
              (support::WebServer::Fields{
                  {"data", "user,level"}, {"t", std::to_string(now)}, {"target_uri", "object.find/all"}}));
    EXPECT_EQ(requests.at(0).headers.at("Cache-Control"), "no-cache, no-store");
    const amf::Call call = amf::decodeCall(requests.at(1).body);
    EXPECT_EQ(call.method, "object/save");
    // Even without parameters the AMF call carries one record, which holds the time.
    EXPECT_EQ(call.arguments, List(1, Record{{"t", now}}));
}

TEST_F(RequestTest, AGetAlwaysCallsBackOnce)
{
    int events = 0;
    EventBroadcaster::addEventListener(RequestErrorEvent::ERROR_TYPE_0, {this, [&] { ++events; }});
    // Each case gives the answer, the expected reply and the number of error events. A record
    // whose type is 0, as a number or as text, counts as an error and gives a null reply, and
    // bypass set to true holds back only the event. The bare text "0" is no record and comes
    // through unchanged. Broken JSON and status 500 count as errors as well.
    const std::tuple<Answer, Value, int> cases[] = {
        {{R"({"type":1})"}, Record{{"type", 1}}, 0},
        {{R"("0")"}, "0", 0},
        {{R"({"type":0})"}, {}, 1},
        {{R"({"type":"0","bypass":false})"}, {}, 1},
        {{R"({"type":0,"bypass":true})"}, {}, 0},
        {{"<html>"}, {}, 1},
        {{"[]", 500}, {}, 1},
    };
    for (const auto& [answer, reply, eventCount] : cases) {
        server.answer("/gateway", answer);
        client.callBasicRequest("mobile/features", {}, collect, {.showLoader = true});
        deliverReplies();
        // Taking the list out with exchange leaves it empty for the next case.
        EXPECT_EQ(std::exchange(replies, {}), List(1, reply)) << answer.body;
        EXPECT_EQ(std::exchange(events, 0), eventCount) << answer.body;
        EXPECT_EQ(busy.cont, 0);
    }
}

TEST_F(RequestTest, OverlappingAmfCallsGiveBackExactlyWhatTheyRaised)
{
    // A GET would treat this type as an error, but an AMF result is handed on as it is.
    const Value result = Record{{"type", "0"}};
    const std::pair<Answer, Value> cases[] = {
        {{amf::encodeReply({result})}, result},
        {{amf::encodeReply({result, true})}, {}},
        {{"<html>"}, {}},
        {{"", 503}, {}},
    };
    // Stands for a busy count raised by someone else. Two of the three calls below ask for the
    // loader, so the count goes from 1 to 3, and it must come back to 1 and not to 0.
    DataLoaderEvent::raise();
    for (const auto& [answer, reply] : cases) {
        server.answer("/gateway", answer);
        client.callAMFRequest("a/b", {}, collect, {.showLoader = true});
        client.callAMFRequest("a/b", {}, collect, {.showLoader = true});
        client.callAMFRequest("a/b", {}, collect);
        EXPECT_EQ(busy.cont, 3);
        deliverReplies();
        EXPECT_EQ(std::exchange(replies, {}), List(3, reply));
        EXPECT_EQ(busy.cont, 1);
    }
}

TEST_F(RequestTest, ASilentServerTimesOutAndTheLogHidesTheToken)
{
    server.answer("/gateway", {.isSilent = true});
    const auto onError = [this](const std::string&, const std::string&, const std::string&, const std::string& json) {
        // The error callback is given the request's JSON with the token still in it. Only the log
        // must hide it.
        replies.push_back(parseJson(json)["data"]["access_token"]);
    };
    client.callAMFRequest("login/in", {{"data", Record{{"access_token", "SECRET"}}}}, collect,
                          {.showLoader = true, .errorCallback = {this, onError}});
    // This wait is real time and has to be bounded, because the silent server won't reply. The
    // seconds after it are simulated: nothing may happen by 29.9, and the timeout must have come
    // by 30.9.
    http::waitForReplies(50);
    support::runSeconds(29.9);
    EXPECT_TRUE(replies.empty());

    log::setVerbose(true);
    testing::internal::CaptureStderr();
    support::runSeconds(1);
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::AllOf(testing::HasSubstr("Request error: "), testing::Not(testing::HasSubstr("SECRET"))));
    // The error callback runs first and adds the token, then the ordinary callback adds its null.
    EXPECT_EQ(replies, (List{"SECRET", nullptr}));
    EXPECT_FALSE(view->isShown);
}

TEST_F(RequestTest, TheBusyViewGoesEvenIfTheCallerDiesOrThrows)
{
    const support::ReportedErrors errors;
    // The temporary owner dies at the end of this statement, before the reply comes, so its
    // callback must not run. The busy count has to fall all the same.
    client.callAMFRequest("a/b", {}, {std::make_shared<Owner>().get(), [] { FAIL(); }}, {.showLoader = true});
    client.callAMFRequest("a/b", {}, {this, [] { throw std::runtime_error("oops"); }}, {.showLoader = true});
    deliverReplies();
    EXPECT_EQ(busy.cont, 0);
    // The one message comes from the callback that throws.
    EXPECT_EQ(errors.messages.size(), 1u);
}

TEST_F(RequestTest, TheBusyViewClosesATenthOfASecondAfterTheCountReachesZero)
{
    DataLoaderEvent::raise();
    DataLoaderEvent::lower();
    // The count is already 0 and stays there, which is why the raise further down gives 1 and not
    // 0.
    DataLoaderEvent::lower();
    support::runSeconds(0.05);
    EXPECT_TRUE(view->isShown);
    // Comes after the count reached zero but before the view has closed. It does not call off the
    // closing, so the view ends up hidden with a count of 1.
    DataLoaderEvent::raise();
    support::runSeconds(0.1);
    EXPECT_FALSE(view->isShown);
    EXPECT_EQ(busy.cont, 1);
}

TEST_F(RequestTest, APictureIsCachedEvenIfItsConsumerIsGone)
{
    server.answer("/photo", {picture()});
    ResourceLoader::load("photo", server.url("/photo"), {std::make_shared<Owner>().get(), [] { FAIL(); }}, nullptr,
                         true);
    deliverReplies();
    EXPECT_EQ(busy.cont, 0);

    int width = 0;
    // Nothing can be loaded from "elsewhere", so the width of 3 shows that the picture came from
    // the cache under its key. No deliverReplies is needed for a cached one.
    ResourceLoader::load("photo", "elsewhere",
                         {this, [&](const Content& content, const std::string&) { width = content.picture->width(); }});
    EXPECT_EQ(width, 3);
}

TEST_F(RequestTest, AFailedLoadTellsNobodyAndReadsNoFileOutsideTheGame)
{
    server.answer("/text", {"no picture"});
    // Called for the file it writes. That file exists and holds a picture, so the last two
    // addresses, one absolute and one climbing out of the share folder, can fail only because of
    // where they point.
    picture();
    const std::filesystem::path outside = folder.path / "picture.png";
    for (const std::string& url : {server.url("/missing"), server.url("/text"), outside.string(),
                                   outside.lexically_relative(Paths::share()).string()}) {
        ResourceLoader::load("photo", url, {this, [] { FAIL(); }});
        deliverReplies();
        EXPECT_FALSE(ResourceManager::getInstance().exists("photo")) << url;
    }
}

TEST_F(RequestTest, AConsumersErrorIsReportedWithTheAddress)
{
    const support::ReportedErrors errors;
    server.answer("/photo", {picture()});
    ResourceLoader::load("photo", server.url("/photo"), {this, [] { throw std::runtime_error("oops"); }});
    deliverReplies();
    // The address is added to the consumer's own message, so the report tells which load it
    // belonged to.
    EXPECT_THAT(errors.messages, testing::ElementsAre("oops URL: " + server.url("/photo")));
}

} // namespace
