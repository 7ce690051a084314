/*
 * Sends a named service call to the gateway as a GET or a remoting call, or fetches a static JSON
 * file in its place. init() comes first, as it sets the addresses that these calls use. The
 * request objects are temporaries, which works because send() gives the transport a copy.
 */
#include "velloqengine/net/request/RequestController.h"

#include "platform/core/Clock.h"
#include "velloqengine/net/request/BasicRequest.h"

namespace velloqengine {

void RequestController::init(std::string_view gatewayUrl, std::string_view publicRoot, std::string_view id)
{
    gateway = gatewayUrl;
    rootURL = publicRoot;
    gameID = id;
    // Reset before the gateway is set, or a second init() would wipe the new address.
    services = {};
    services.gateway = gateway;
}

void RequestController::callBasicRequest(std::string_view serviceName, Record vars, DataCallback callback,
                                         RequestOptions options)
{
    if (options.useAltAdress) {
        callStaticRequest(serviceName, std::move(callback), std::move(options));
        return;
    }
    // Just the first slash changes: "user/login" becomes "user.login", but "a/b/c" becomes
    // "a.b/c". The request keeps the unchanged name for its reports.
    vars["target_uri"] = text::replaceFirst(serviceName, "/", ".");
    vars["t"] = Clock::wallMillis();
    BasicPHPRequest(serviceName, gateway, std::move(callback), std::move(options)).send(vars);
}

void RequestController::callAMFRequest(std::string_view serviceName, Record vars, DataCallback callback,
                                       RequestOptions options)
{
    // Tested before isLocalTest, so the static file is fetched even while that is set. The
    // variables are not sent on this route.
    if (options.useAltAdress) {
        callStaticRequest(serviceName, std::move(callback), std::move(options));
    } else if (!isLocalTest) {
        vars["t"] = Clock::wallMillis();
        BasicAMFRequest(serviceName, gateway, std::move(callback), std::move(options)).send(std::move(vars));
    }
}

void RequestController::callStaticRequest(std::string_view serviceName, DataCallback callback, RequestOptions options)
{
    const std::string url = rootURL + services.getServiceURL(serviceName, true);
    BasicStaticRequest(serviceName, url, std::move(callback), std::move(options)).send();
}

} // namespace velloqengine
