/*
 * Decodes an Ogg Vorbis file through the Vorbis library into 16-bit stereo frames at the device's
 * rate. A file that already has this form is decoded straight into the caller's buffer; any other
 * goes through an SDL audio stream that converts it. decodeOgg() runs the same reader to the end
 * to get a whole file at once.
 */
#include "platform/audio/OggStream.h"

#include "platform/audio/VorbisLibrary.h"
#include "platform/core/Errors.h"

#include <SDL.h>
#include <fmt/core.h>

#include <array>

namespace platform {

namespace {

constexpr int FRAME_BYTES = device::SPEAKERS * sizeof(int16_t);

const VorbisLibrary& library()
{
    return VorbisLibrary::get();
}

} // namespace

// Owns the decoder's state and the converter. As a member that is complete before the
// constructor's body runs, it also cleans up when that body throws.
struct OggStream::File {
    File() = default;
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File()
    {
        if (converter) {
            SDL_FreeAudioStream(converter);
        }
        // A file that failed to open has left nothing to clear.
        if (isOpen) {
            library().clear(&vorbis);
        }
    }

    OggVorbis_File vorbis{};
    bool isOpen = false;
    // Null when the file is as the device takes it.
    SDL_AudioStream* converter = nullptr;
    bool isAtEnd = false;
};

OggStream::OggStream(const std::filesystem::path& file) : file_(std::make_unique<File>())
{
    if (library().openFile(file.c_str(), &file_->vorbis) != 0) {
        throw FormatError(fmt::format("{} is missing or is no Ogg Vorbis", file.string()));
    }
    // Set before the checks below, so that their exceptions still close the file.
    file_->isOpen = true;
    const vorbis_info* info = library().info(&file_->vorbis, -1);
    if (!info || info->channels < 1 || info->rate < 1) {
        throw FormatError(fmt::format("{} holds no sound", file.string()));
    }
    if (info->rate != device::RATE || info->channels != device::SPEAKERS) {
        // SDL takes the number of speakers as a byte, so a larger one is capped rather than
        // wrapped round to a small one.
        file_->converter =
            SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(std::min(info->channels, 255)),
                               static_cast<int>(info->rate), AUDIO_S16SYS, device::SPEAKERS, device::RATE);
        if (!file_->converter) {
            throw FormatError(fmt::format("{} cannot be played: {}", file.string(), SDL_GetError()));
        }
    }
}

OggStream::~OggStream() = default;

long OggStream::decode(char* bytes, int length)
{
    constexpr int SIXTEEN_BITS = 2;
    constexpr int SIGNED = 1;
    const int bigEndian = SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0;
    int link = 0;
    for (;;) {
        const long read = library().read(&file_->vorbis, bytes, length, bigEndian, SIXTEEN_BITS, SIGNED, &link);
        // A hole in the data is skipped; any other error ends the sound there.
        if (read != OV_HOLE) {
            // Answers the bytes decoded, often fewer than asked for; 0 stands for both the end and
            // an error.
            return std::max(read, 0L);
        }
    }
}

int OggStream::read(int16_t* out, int frames)
{
    char* const bytes = reinterpret_cast<char*>(out);
    const int wanted = std::max(frames, 0) * FRAME_BYTES;
    SDL_AudioStream* const converter = file_->converter;
    if (!converter) {
        int got = 0;
        // One call of the decoder gives only a part, so it is repeated until the buffer is full or
        // the sound ends.
        while (got < wanted) {
            const long read = decode(bytes + got, wanted - got);
            if (read == 0) {
                break;
            }
            got += static_cast<int>(read);
        }
        return got / FRAME_BYTES;
    }
    // The converter is fed until it holds enough output. 1024 frames need 4096 bytes, however many
    // decoded bytes that takes at the file's own rate.
    while (SDL_AudioStreamAvailable(converter) < wanted && !file_->isAtEnd) {
        std::array<char, 4096> decoded{};
        const long read = decode(decoded.data(), decoded.size());
        if (read == 0 || SDL_AudioStreamPut(converter, decoded.data(), static_cast<int>(read)) != 0) {
            file_->isAtEnd = true;
            // The converter holds back some input for resampling; flushing releases the tail.
            // isAtEnd keeps this from being done again on later reads.
            SDL_AudioStreamFlush(converter);
        }
    }
    return std::max(SDL_AudioStreamGet(converter, out, wanted), 0) / FRAME_BYTES;
}

bool OggStream::seek(int64_t millis)
{
    // The decoder takes seconds, so 2500 ms become 2.5; 0 or less goes to the first frame.
    const int failed = millis > 0 ? library().seekTime(&file_->vorbis, static_cast<double>(millis) / 1000)
                                  : library().seekFrame(&file_->vorbis, 0);
    // A stream that had ended can be read again, and the converter drops what it still holds from
    // the old place.
    file_->isAtEnd = false;
    if (file_->converter) {
        SDL_AudioStreamClear(file_->converter);
    }
    return failed == 0;
}

std::vector<int16_t> decodeOgg(const std::filesystem::path& file)
{
    constexpr int CHUNK_FRAMES = 16'384;
    OggStream stream(file);
    std::vector<int16_t> samples;
    // A full chunk means that more may follow. 40,000 frames come as 16,384, 16,384 and 7,232, and
    // the short read ends the loop; each time the vector is cut back to what was read.
    for (int read = CHUNK_FRAMES; read == CHUNK_FRAMES;) {
        const size_t end = samples.size();
        samples.resize(end + size_t(CHUNK_FRAMES) * device::SPEAKERS);
        read = stream.read(samples.data() + end, CHUNK_FRAMES);
        samples.resize(end + size_t(read) * device::SPEAKERS);
    }
    // Effects are kept for as long as the device is open.
    samples.shrink_to_fit();
    return samples;
}

} // namespace platform
