/*
 * Sends a remote call as an HTTP POST and turns whatever comes back into an Outcome. callRemote()
 * encodes the call and hands it to http::send(); the response passes through outcomeOf() on its
 * way to the caller's callback.
 */
#include "platform/net/Remoting.h"

#include "platform/core/Errors.h"
#include "platform/net/Amf.h"
#include "platform/net/Http.h"

namespace platform::amf {

namespace {

Outcome outcomeOf(const http::Response& response)
{
    // A reply with a status outside 2xx ends here too, since its error is set, and its body is not
    // decoded.
    if (!response.isOk()) {
        return {Outcome::Kind::connectionFailure, response.error, "Call.Failed"};
    }
    try {
        Reply reply = decodeReply(response.body);
        if (reply.isFault) {
            return {Outcome::Kind::fault, reply.value,
                    reply.value["code"].toBool() ? reply.value["code"].toText() : "Call.Fault"};
        }
        return {Outcome::Kind::result, std::move(reply.value)};
    } catch (const FormatError& error) {
        // A reply that cannot be decoded has the same kind as a failed connection; the code tells
        // them apart.
        return {Outcome::Kind::connectionFailure, error.what(), "Call.BadReply"};
    }
}

} // namespace

void callRemote(std::string gatewayUrl, std::string method, List arguments, Callback<const Outcome&> callback)
{
    http::send({.url = std::move(gatewayUrl),
                .headers = {"Content-Type: " + std::string(CONTENT_TYPE)},
                .body = encodeCall({std::move(method), std::move(arguments)})},
               {programOwner(),
                [callback = std::move(callback)](const http::Response& response) { callback(outcomeOf(response)); }});
}

} // namespace platform::amf
