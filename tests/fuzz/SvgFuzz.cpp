// A clip's SVG file: any bytes are read into a clip's parts or refused.

#include "platform/core/Errors.h"
#include "platform/vector/Container.h"
#include "platform/vector/svg/BlueprintReader.h"
#include "platform/vector/svg/SvgFile.h"

#include <unistd.h>

#include <fstream>

using namespace platform;

namespace {

const std::filesystem::path& clipFile()
{
    // The process id in the folder name keeps fuzzers running side by side from overwriting each
    // other's file.
    static const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("fuzz-clip-" + std::to_string(getpid())) / "mcFuzz.svg";
    std::filesystem::create_directories(file.parent_path());
    return file;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The stream is a temporary, closed and flushed when this statement ends, so the reader below
    // finds the whole input on disk.
    std::ofstream(clipFile(), std::ios::binary).write(reinterpret_cast<const char*>(data), std::streamsize(size));
    // These two exceptions are the accepted ways to refuse a file; another one escapes and ends
    // the run as a failure.
    try {
        vec::BlueprintReader::read(vec::SvgFile(clipFile()));
    } catch (const FormatError&) {
    } catch (const vec::MissingArt&) {
    }
    return 0;
}
