// JSON from files and replies: any bytes are read or refused, and what is read is written back as it reads.

#include "platform/core/Errors.h"
#include "platform/core/Json.h"

#include <cstdlib>

using namespace platform;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Value value;
    try {
        value = parseJson({reinterpret_cast<const char*>(data), size});
    } catch (const FormatError&) {
        return 0;
    }
    const std::string written = toJson(value);
    if (toJson(parseJson(written)) != written) {
        std::abort();
    }
    return 0;
}
