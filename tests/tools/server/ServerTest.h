/*
 * Gives each test a game server of its own and short ways to call it. Requests are built with an
 * address relative to the server, sent by fetch, and decoded by call for AMF or by get for JSON.
 * Tests that read or change an account log in first.
 */
#pragma once

#include "platform/core/Json.h"
#include "platform/net/Amf.h"
#include "platform/net/Http.h"
#include "support/GameServer.h"
#include "webserver/WebServer.h"

#include <gmock/gmock.h>

namespace support {

// Talks to a real server as the game does, through the platform's HTTP client and its cookie jar.
class ServerTest : public testing::Test, public platform::Owner {
protected:
    using Value = platform::Value;

    // Takes an address relative to the server. The callback writes to a local, so the reply must
    // be delivered before the return.
    platform::http::Response fetch(platform::http::Request request)
    {
        platform::http::Response answer;
        request.url = server.url() + request.url;
        platform::http::send(request, {this, [&](const platform::http::Response& response) { answer = response; }});
        deliverReplies();
        return answer;
    }

    static platform::http::Request post(std::string body)
    {
        return {.url = "gateway", .headers = {"Content-Type: application/x-amf"}, .body = std::move(body)};
    }

    static platform::http::Request callOf(const std::string& service, std::string_view json = "{}")
    {
        return post(platform::amf::encodeCall({service, platform::List(1, platform::parseJson(json))}));
    }

    // Hands back only the value and drops the fault flag; a test that needs the flag decodes the
    // result of fetch itself.
    Value call(const std::string& service, std::string_view json = "{}")
    {
        return platform::amf::decodeReply(fetch(callOf(service, json)).body).value;
    }

    Value get(const std::string& query)
    {
        return platform::parseJson(fetch({.url = "gateway?target_uri=" + query}).body);
    }

    Value logInWith(const std::string& token)
    {
        return call("login/in", R"({"data": {"access_token": ")" + token + "\"}}");
    }

    // A failed ASSERT leaves only this method, and the test goes on after it.
    void logIn(const std::string& id) { ASSERT_FALSE(logInWith("sandbox-" + id + "-1").has("error")); }
    Value user() { return get("object.find&data=user")["user"][0]; }
    // The text is pasted in as it is, so it must be a JSON object of its own: {"coins": 5} becomes
    // {"data": {"user": {"coins": 5}}}.
    Value saveUser(const std::string& json) { return call("object/save", R"({"data": {"user": )" + json + "}}"); }

    GameServer server;
};

} // namespace support
