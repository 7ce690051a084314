/*
 * Runs the HTTP client against a web server that the fixture starts. Sending never calls back on
 * the spot: a reply waits until frames run, and it is dropped if its owner has gone by then. The
 * tests cover cookies, failures, owners that vanish and the moment of delivery.
 */
#include "platform/net/Http.h"

#include "support/Time.h"
#include "webserver/WebServer.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

struct HttpTest : testing::Test, Owner {
    // Makes a request look synchronous. The callback writes to a local vector, so the reply has to
    // be delivered before this returns; at(0) throws if none came.
    http::Response fetch(http::Request request)
    {
        std::vector<http::Response> responses;
        http::send(std::move(request), {this, [&](const http::Response& response) { responses.push_back(response); }});
        EXPECT_TRUE(responses.empty());
        support::deliverReplies();
        EXPECT_EQ(responses.size(), 1u);
        return responses.at(0);
    }

    support::WebServer server;
};

TEST_F(HttpTest, GetAndPostShareTheCookieJar)
{
    server.answer("/in", {.body = "hello", .headers = {{"Set-Cookie", "session=42"}}});
    // The length is given because the literal has a zero byte inside, where the plain constructor
    // would stop.
    const std::string body("a\0b", 3);
    EXPECT_EQ(fetch({.url = server.url("/in"), .body = body}).body, "hello");
    EXPECT_TRUE(fetch({.url = server.url("/in?" + http::encodeQuery({{"a b", "&=é"}}))}).isOk());

    const auto requests = server.requests();
    EXPECT_EQ(requests.at(0).body, body);
    EXPECT_EQ(requests.at(1).headers.at("Cookie"), "session=42");
    EXPECT_EQ(requests.at(1).query.at("a b"), "&=é");
}

TEST_F(HttpTest, EveryFailureIsAnAnswer)
{
    server.answer("/large", {.body = std::string(2000, 'x')});
    server.answer("/away", {.status = 302, .headers = {{"Location", "file:///etc/passwd"}}});
    server.answer("/round", {.status = 302, .headers = {{"Location", "/round"}}});
    // In order: a path without an answer, 2000 bytes against a limit of 1000, a redirect to a
    // file, a redirect to itself, a port where nothing is expected to listen, a file URL and a URL
    // without a scheme.
    for (const std::string& url :
         {server.url("/missing"), server.url("/large"), server.url("/away"), server.url("/round"),
          std::string("http://127.0.0.1:1/"), std::string("file:///etc/passwd"), std::string("gateway")}) {
        EXPECT_FALSE(fetch({.url = url, .maxReplyBytes = 1000}).isOk()) << url;
    }
    http::setNetworkOn(false);
    // The server could answer this path, so status 0 comes from the switch alone.
    EXPECT_EQ(fetch({.url = server.url("/large")}).status, 0);
}

TEST_F(HttpTest, ARequestOutlivesItsOwnerWithoutCallingIt)
{
    server.answer("/", {});
    auto owner = std::make_shared<Owner>();
    int calls = 0;
    for (int request = 0; request < 2; ++request) {
        // The first reply destroys the owner both requests share. The second request still runs to
        // its end, but its callback is dropped: one call, two requests at the server.
        http::send({.url = server.url("/")}, {owner.get(), [&] { ++calls, owner.reset(); }});
    }
    EXPECT_EQ(http::requestsInFlight(), 2);
    support::deliverReplies();

    EXPECT_EQ(calls, 1);
    EXPECT_EQ(server.requests().size(), 2u);
    EXPECT_EQ(http::requestsInFlight(), 0);
}

TEST_F(HttpTest, AReplyThatComesBetweenFramesIsHandedOverByTheNextFrame)
{
    server.answer("/features", {.body = "{}"});
    std::vector<std::string> bodies;
    http::send({.url = server.url("/features")},
               {this, [&](const http::Response& response) { bodies.push_back(response.body); }});
    // Gives the transfer half a second to arrive without running a frame. The body must still be
    // held back afterwards.
    http::progressUntil(std::chrono::steady_clock::now() + std::chrono::milliseconds(500));
    EXPECT_TRUE(bodies.empty());
    support::runFrames();
    EXPECT_EQ(bodies, std::vector<std::string>{"{}"});
}

} // namespace
