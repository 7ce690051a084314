/*
 * Carries out one call over a gateway GET, a static GET or remoting, and tells those concerned how
 * it ended. Each send() calls begin() and gives the transport a copy of the request, whose handler
 * then finishes through succeed() or end(). A failed call also goes through end(), with an empty
 * value, so the data callback hears of it too. What the event bus and the receiver learn of a
 * failure depends on the transport.
 */
#include "velloqengine/net/request/BasicRequest.h"

#include "platform/core/Json.h"
#include "platform/net/Http.h"
#include "platform/net/Remoting.h"
#include "platform/services/Services.h"
#include "velloqengine/events/EventBroadcaster.h"
#include "velloqengine/net/loader/DataLoaderEvent.h"
#include "velloqengine/net/request/IRequestDataReceiver.h"
#include "velloqengine/net/request/RequestErrorEvent.h"

namespace velloqengine {

BasicRequest::BasicRequest(std::string_view service, std::string url, DataCallback callback, RequestOptions options)
    : service_(service), url_(std::move(url)), callback_(std::move(callback)), options_(std::move(options))
{
}

void BasicRequest::begin() const
{
    // end() tests the same option in the same copy of the request, so the two stay paired.
    if (options_.showLoader) {
        DataLoaderEvent::raise();
    }
}

void BasicRequest::succeed(const Value& reply) const
{
    // On success the data callback runs before the receiver; on a failed GET the receiver is told
    // first. A receiver that no longer exists is passed over, as the request holds it weakly.
    end(reply);
    if (const auto receiver = options_.receiver.lock()) {
        receiver->receiveReturn(service_, reply, nullptr);
    }
}

void BasicRequest::end(const Value& reply) const
{
    guarded([&] { callback_(reply); });
    if (options_.showLoader) {
        DataLoaderEvent::lower();
    }
}

std::optional<Value> BasicRequest::read(const http::Response& response) const
{
    // A failed transfer is announced with empty content, whereas a body that does not parse is
    // passed on raw, so that the receiver can inspect it.
    if (!response.isOk()) {
        announceFailure(response.error, "");
        return std::nullopt;
    }
    try {
        return parseJson(response.body);
    } catch (const FormatError& error) {
        // The fault is the server's: worth tracking, but no error of this program.
        const std::string message = fmt::format("the reply of {} is {}", service_, error.what());
        log::warning("[BasicRequest] {}", message);
        // The tracker is optional, so the pointer is tested before use.
        if (ErrorTracker* tracker = deviceServices().errorTracker) {
            tracker->report(message);
        }
        announceFailure(error.what(), response.body);
        return std::nullopt;
    }
}

void BasicRequest::announceFailure(const std::string& error, const std::string& content) const
{
    broadcastError("ioErrorHandler: " + error + " From service: " + service_);
    if (const auto receiver = options_.receiver.lock()) {
        // Lives for this call alone, so a receiver that wants the error later must copy it, not
        // keep the pointer.
        const RequestErrorData data{error, url_, content};
        guarded([&] { receiver->receiveReturn(service_, {}, &data); });
    }
}

void BasicRequest::broadcastError(const std::string& message) const
{
    // Silences the bus alone; the receiver is told by the callers whatever this option says.
    if (!options_.ignoreErrors) {
        guarded([&] { EventBroadcaster::broadcastEvent(RequestErrorEvent(RequestErrorEvent::ERROR_TYPE_0, message)); });
    }
}

void BasicPHPRequest::send(const Record& variables) const
{
    begin();
    // The "?" is added here, so the address must not bring a query of its own.
    http::send({.url = url_ + "?" + http::encodeQuery(variables), .headers = {"Cache-Control: no-cache, no-store"}},
               {programOwner(), [call = *this](const http::Response& response) { call.onResponse(response); }});
}

void BasicPHPRequest::onResponse(const http::Response& response) const
{
    // Every GET lowers the busy count, whoever raised it, and one that fails does so twice.
    DataLoaderEvent::lower();
    const std::optional<Value> reply = read(response);
    if (!response.isOk()) {
        DataLoaderEvent::lower();
    }

    if (!reply) {
        // read() has already announced this failure, so what remains is to end the call.
        end({});
    } else if ((*reply)["type"].toText() == "0") {
        // A reply can parse and still be a refusal, marked by the type "0". The receiver gets it
        // whole, while the data callback gets none, as for a failed transfer.
        announceServerError(*reply, response.body);
        end({});
    } else {
        succeed(*reply);
    }
}

void BasicPHPRequest::announceServerError(const Value& reply, const std::string& content) const
{
    const RequestErrorData error{reply["message"].toText(), url_, content};
    // A reply with "bypass" set keeps its message off the bus but still reaches the receiver.
    if (!reply["bypass"].toBool()) {
        broadcastError(error.message);
    }
    if (const auto receiver = options_.receiver.lock()) {
        guarded([&] { receiver->receiveVelloqEngineError(service_, reply, error); });
    }
}

void BasicStaticRequest::send() const
{
    begin();
    http::send({.url = url_},
               {programOwner(), [call = *this](const http::Response& response) { call.onResponse(response); }});
}

void BasicStaticRequest::onResponse(const http::Response& response) const
{
    // Unlike a gateway reply, the file is not searched for an error mark: whatever parses is a
    // success.
    if (const std::optional<Value> reply = read(response)) {
        succeed(*reply);
    } else {
        end({});
    }
}

void BasicAMFRequest::send(const Value& variables) const
{
    begin();
    // The variables are copied along because a failure reports them as JSON.
    const auto answer = [call = *this, variables](const amf::Outcome& outcome) { call.onOutcome(outcome, variables); };
    amf::callRemote(url_, service_, List(1, variables), {programOwner(), answer});
}

void BasicAMFRequest::onOutcome(const amf::Outcome& outcome, const Value& variables) const
{
    // Any other kind is a failure. The error callback runs first, then the data callback with
    // none; neither the bus nor the receiver hears of it.
    if (outcome.kind == amf::Outcome::Kind::result) {
        succeed(outcome.value);
        return;
    }
    const std::string parameters = toJson(variables);
    log::debug("Request error: {} for URL {} with params {}", outcome.code, url_, parameters);
    guarded([&] { options_.errorCallback(url_, service_, outcome.code, parameters); });
    end({});
}

} // namespace velloqengine
