/*
 * Copies up to 2 MiB per call into a ".new" file beside the target and renames it onto the target
 * at the end. Callers repeat copySlice() until it returns true or throws.
 */
#include "platform/storage/SlicedCopy.h"

#include <memory>
#include <system_error>

namespace platform {

namespace fs = std::filesystem;

namespace {

constexpr std::streamsize SLICE_BYTES = 2 << 20;

} // namespace

SlicedCopy::SlicedCopy(const fs::path& source, fs::path target)
    : target_(std::move(target)), temporary_(target_.string() + ".new"), input_(source, std::ios::binary)
{
    fs::create_directories(target_.parent_path());
    output_.open(temporary_, std::ios::binary);
}

SlicedCopy::~SlicedCopy()
{
    std::error_code ignored;
    fs::remove(temporary_, ignored);
}

bool SlicedCopy::copySlice()
{
    const auto slice = std::make_unique_for_overwrite<char[]>(SLICE_BYTES);
    input_.read(slice.get(), SLICE_BYTES);
    output_.write(slice.get(), input_.gcount());

    // A file of exactly 2 MiB takes a second call, which reads nothing and finds the end.
    const bool isWhole = input_.eof();
    if (isWhole) {
        // Closed before the check, since closing flushes the last bytes and may itself fail.
        output_.close();
    }
    if (!output_ || (!input_ && !isWhole)) {
        throw std::system_error(std::make_error_code(std::errc::io_error), "cannot copy to " + target_.string());
    }
    if (isWhole) {
        fs::rename(temporary_, target_);
    }
    return isWhole;
}

} // namespace platform
