#pragma once

#include "platform/core/Callback.h"
#include "platform/core/Value.h"

#include <chrono>
#include <optional>

// Asynchronous HTTP and HTTPS. All requests share one cookie jar, which lasts for the run.
namespace platform::http {

struct Request {
    std::string url;

    // Each written "Name: value".
    std::vector<std::string> headers;

    // With a body the request is a POST, else a GET.
    std::optional<std::string> body;

    // On the platform's clock. By default that of the build's settings.
    std::optional<int64_t> timeoutMillis;

    size_t maxReplyBytes = 8 << 20;
};

struct Response {
    // 0 when no reply came.
    int status = 0;
    std::string body;

    // Empty after a whole reply with a status of 2xx.
    std::string error;

    bool isOk() const { return error.empty(); }
};

// Begins to load what requests need on another thread; otherwise the first request loads it.
void prepare();

// Calls back exactly once, in a later frame. If the callback's owner dies first, the request still goes through.
void send(Request request, Callback<const Response&> callback);

// "a=1&b=x%20y"
std::string encodeQuery(const Record& variables);

// Whether an address begins with "http://" or "https://".
bool isWebAddress(std::string_view url);

// While the network is off, requests fail without leaving the machine.
void setNetworkOn(bool isOn);

// The requests that have not called back yet.
int requestsInFlight();

// Between the frames of a real clock: until then, the requests in flight go on as their sockets let them, so that a
// reply is ready for the next frame. Their callbacks wait for that frame.
void progressUntil(std::chrono::steady_clock::time_point until);

// For a stepped clock, before each frame: sends the requests one after another and blocks until each is answered or
// has been out for that much real time. The frame then delivers the replies in the order of asking.
void waitForReplies(int64_t realMillisEach = 2000);

// Gives the requests in flight a moment to reach the server, then drops them without calling back.
void shutDown();

} // namespace platform::http
