// AMF bodies from the network: any bytes are decoded or refused within bounds, and a decoded value survives being
// encoded again.

#include "platform/core/Errors.h"
#include "platform/net/Amf.h"

#include <cstdlib>

using namespace platform;

namespace {

void requireRoundTrip(const Value& value)
{
    const std::string encoded = amf::encode(value);
    if (amf::encode(amf::decode(encoded)) != encoded) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    try {
        requireRoundTrip(amf::decode(bytes));
    } catch (const FormatError&) {
    }
    try {
        const amf::Call call = amf::decodeCall(bytes);
        requireRoundTrip(call.arguments);
    } catch (const FormatError&) {
    }
    try {
        requireRoundTrip(amf::decodeReply(bytes).value);
    } catch (const FormatError&) {
    }
    return 0;
}
