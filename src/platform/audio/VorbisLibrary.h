#pragma once

// The header's own callbacks would be unused copies in every file that includes it.
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace platform {

// The Ogg Vorbis decoder, opened on the thread that first decodes a sound rather than with the program.
struct VorbisLibrary {
    // Opens it on the first call, from any thread. Throws std::runtime_error when it cannot be opened, on this call and
    // every later one.
    static const VorbisLibrary& get();

    decltype(&ov_fopen) openFile;
    decltype(&ov_info) info;
    decltype(&ov_read) read;
    decltype(&ov_time_seek) seekTime;
    decltype(&ov_pcm_seek) seekFrame;
    decltype(&ov_clear) clear;
};

} // namespace platform
