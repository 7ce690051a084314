#pragma once

#include "velloqengine/Prelude.h"

namespace velloqengine {

struct RequestErrorData {
    std::string message;
    std::string url;

    // The raw reply, where there was one.
    std::string content;
};

// Hears more of a call's end than its data callback does.
class IRequestDataReceiver {
public:
    virtual ~IRequestDataReceiver() = default;

    // The reply, or none and an error.
    virtual void receiveReturn(const std::string& service, const Value& data, const RequestErrorData* error) = 0;

    // A reply that the server has marked as an error.
    virtual void receiveVelloqEngineError(const std::string& service, const Value& data,
                                          const RequestErrorData& error) = 0;
};

} // namespace velloqengine
