#pragma once

#include "velloqengine/net/request/RequestController.h"

namespace platform::http {
struct Response;
}
namespace platform::amf {
struct Outcome;
}

namespace velloqengine {

// What the transports have in common: whom to tell of a call's end. The call keeps a copy of its request, so it
// ends properly whatever becomes of the caller.
class BasicRequest {
public:
    BasicRequest(std::string_view service, std::string url, DataCallback callback, RequestOptions options);

protected:
    void begin() const;
    void succeed(const Value& reply) const;

    // Calls the data callback and gives back the busy count that begin() took.
    void end(const Value& reply) const;

    // The JSON of a reply; nothing, once the bus and the receiver have been told why, when there is none.
    std::optional<Value> read(const http::Response& response) const;
    void broadcastError(const std::string& message) const;

    std::string service_;
    std::string url_;
    DataCallback callback_;
    RequestOptions options_;

private:
    void announceFailure(const std::string& error, const std::string& content) const;
};

// A GET on the gateway.
class BasicPHPRequest : public BasicRequest {
public:
    using BasicRequest::BasicRequest;

    void send(const Record& variables) const;

private:
    void onResponse(const http::Response& response) const;
    void announceServerError(const Value& reply, const std::string& content) const;
};

// A GET of a JSON file.
class BasicStaticRequest : public BasicRequest {
public:
    using BasicRequest::BasicRequest;

    void send() const;

private:
    void onResponse(const http::Response& response) const;
};

// A remoting call on the gateway.
class BasicAMFRequest : public BasicRequest {
public:
    using BasicRequest::BasicRequest;

    void send(const Value& variables) const;

private:
    void onOutcome(const amf::Outcome& outcome, const Value& variables) const;
};

} // namespace velloqengine
