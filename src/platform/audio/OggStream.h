#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace platform {

// What the sound device takes: 44,100 frames a second, each of two 16-bit samples, left then right.
namespace device {
constexpr int RATE = 44'100;
constexpr int SPEAKERS = 2;
} // namespace device

// An Ogg Vorbis file decoded as it is read, into what the device takes whatever the file's rate and speakers.
class OggStream {
public:
    // Throws FormatError for a file that is missing or is no Ogg Vorbis, std::runtime_error without the decoder.
    explicit OggStream(const std::filesystem::path& file);
    OggStream(const OggStream&) = delete;
    OggStream& operator=(const OggStream&) = delete;
    ~OggStream();

    // Fills `out` with up to `frames` frames and tells how many; fewer only at the end of the file, or where it is
    // damaged.
    int read(int16_t* out, int frames);

    // Goes to that time from the start, and tells whether it could.
    bool seek(int64_t millis);

private:
    struct File;
    long decode(char* bytes, int length);

    std::unique_ptr<File> file_;
};

// The whole file, as the device takes it. Throws as OggStream does.
std::vector<int16_t> decodeOgg(const std::filesystem::path& file);

} // namespace platform
