/*
 * Looks up the vorbisfile functions by name at run time and hands them out as one table of
 * pointers.
 */
#include "platform/audio/VorbisLibrary.h"

#include "platform/core/SharedLibrary.h"

namespace platform {

namespace {

constexpr const char* FILE_NAME = "libvorbisfile.so.3";

VorbisLibrary open()
{
    const SharedLibrary library(FILE_NAME, "the Ogg Vorbis decoder");
    VorbisLibrary vorbis{};
    // Each field has the type of one function in the library's header, so name and field must stay
    // paired.
    library.find("ov_fopen", vorbis.openFile);
    library.find("ov_info", vorbis.info);
    library.find("ov_read", vorbis.read);
    library.find("ov_time_seek", vorbis.seekTime);
    library.find("ov_pcm_seek", vorbis.seekFrame);
    library.find("ov_clear", vorbis.clear);
    return vorbis;
}

} // namespace

const VorbisLibrary& VorbisLibrary::get()
{
    return openedOnce(open);
}

} // namespace platform
