#pragma once

#include "platform/core/Value.h"

// AMF 3 values and the remoting envelope around them, for both ends of a call. Whatever bytes a decoder is given,
// it answers within bounded depth and memory or throws FormatError.
namespace platform::amf {

constexpr std::string_view CONTENT_TYPE = "application/x-amf";

// An integer beyond 29 bits travels as a real.
std::string encode(const Value& value);
Value decode(std::string_view bytes);

struct Call {
    std::string method;
    List arguments;

    // The name under which the caller expects the reply.
    std::string responder = "/1";
};

struct Reply {
    Value value;
    bool isFault = false;
    std::string responder = "/1";
};

// An envelope carries one message; of several, the first is read.
std::string encodeCall(const Call& call);
Call decodeCall(std::string_view bytes);

std::string encodeReply(const Reply& reply);
Reply decodeReply(std::string_view bytes);

} // namespace platform::amf
