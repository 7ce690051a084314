#pragma once

#include "velloqengine/net/request/Services.h"

namespace velloqengine {

class IRequestDataReceiver;

// Gets the reply, or none when the call has failed.
using DataCallback = Callback<const Value&>;

// Gets the gateway, the service, a status code and the argument object as JSON.
using RequestErrorCallback = Callback<const std::string&, const std::string&, const std::string&, const std::string&>;

struct RequestOptions {
    // Raises the busy count for as long as the call lasts.
    bool showLoader = false;

    // Keeps a failed GET call off the event bus.
    bool ignoreErrors = false;

    // Runs before the data callback of a failed AMF call.
    RequestErrorCallback errorCallback;

    std::weak_ptr<IRequestDataReceiver> receiver;

    // Fetches the service's alternate address below the public root instead.
    bool useAltAdress = false;
};

// The base of the game server's clients: `class Client : public Singleton<Client>, public RequestController`.
// Every call ends exactly once, in a later frame, at the latest when it times out. Nothing is queued or retried.
class RequestController {
public:
    virtual ~RequestController() = default;

    virtual void init(std::string_view gatewayUrl, std::string_view publicRoot, std::string_view id);

    // An HTTP GET with the variables as its query, answered in JSON.
    void callBasicRequest(std::string_view serviceName, Record vars, DataCallback callback = {},
                          RequestOptions options = {});

    // A remoting call with the variables as its one argument.
    void callAMFRequest(std::string_view serviceName, Record vars, DataCallback callback = {},
                        RequestOptions options = {});

    // While this is set, AMF calls send nothing and never end.
    static inline bool isLocalTest = false;

    Services services;
    std::string gateway;
    std::string rootURL;
    std::string gameID;

private:
    void callStaticRequest(std::string_view serviceName, DataCallback callback, RequestOptions options);
};

} // namespace velloqengine
