// A store's file as the disk gives it back: any bytes are read or found damaged, and a record that is read is
// written back as it was. The digest is made right for the first line too, so that what follows it is tried.

#include "platform/core/Text.h"
#include "platform/storage/StoreFormat.h"

#include <cstdlib>

using namespace platform;

namespace {

void requireRoundTrip(std::string_view bytes)
{
    const auto record = storeformat::read(bytes);
    if (!record) {
        return;
    }
    const std::string written = storeformat::write(*record);
    const auto again = storeformat::read(written);
    if (!again || storeformat::write(*again) != written) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    requireRoundTrip(bytes);
    const std::string_view line = bytes.substr(0, bytes.find('\n'));
    requireRoundTrip(std::string(line) + "\n" + text::md5(line) + "\n");
    return 0;
}
