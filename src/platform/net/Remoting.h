#pragma once

#include "platform/core/Callback.h"
#include "platform/core/Value.h"

namespace platform::amf {

// How a remote call ended.
struct Outcome {
    enum class Kind { result, fault, connectionFailure };

    Kind kind = Kind::result;

    // The result, or the server's description of the fault.
    Value value;

    // For all but a result: a short status code.
    std::string code;
};

// Calls a method of a remoting gateway over HTTP POST. Calls back exactly once, in a later frame.
void callRemote(std::string gatewayUrl, std::string method, List arguments, Callback<const Outcome&> callback);

} // namespace platform::amf
