/*
 * Loads the SDL_mixer library at run time and collects its functions in a table of pointers. The
 * first call of get() does the loading, and later calls return the same table.
 */
#include "platform/audio/MixerLibrary.h"

#include "platform/core/SharedLibrary.h"

namespace platform {

namespace {

// The name with the ABI number is the one that the runtime library is installed under; the plain
// .so belongs to the development files.
constexpr const char* FILE_NAME = "libSDL2_mixer-2.0.so.0";

MixerLibrary open()
{
    const SharedLibrary library(FILE_NAME, "the audio library");
    MixerLibrary mixer{};
    // Each name must be that of the function whose type the field has, since the compiler cannot
    // check a string against it.
    library.find("Mix_Init", mixer.init);
    library.find("Mix_Quit", mixer.quit);
    library.find("Mix_OpenAudioDevice", mixer.openAudioDevice);
    library.find("Mix_CloseAudio", mixer.closeAudio);
    library.find("Mix_AllocateChannels", mixer.allocateChannels);
    library.find("Mix_LoadWAV", mixer.loadWav);
    library.find("Mix_FreeChunk", mixer.freeChunk);
    library.find("Mix_LoadMUS", mixer.loadMus);
    library.find("Mix_FreeMusic", mixer.freeMusic);
    library.find("Mix_PlayChannel", mixer.playChannel);
    library.find("Mix_HaltChannel", mixer.haltChannel);
    library.find("Mix_Volume", mixer.volume);
    library.find("Mix_Playing", mixer.playing);
    library.find("Mix_FadeInMusicPos", mixer.fadeInMusicPos);
    library.find("Mix_VolumeMusic", mixer.volumeMusic);
    library.find("Mix_PlayingMusic", mixer.playingMusic);
    return mixer;
}

} // namespace

const MixerLibrary& MixerLibrary::get()
{
    // Whichever thread comes first opens it; it stays open, as the sounds may be played until the end.
    static const MixerLibrary library = open();
    // The language lets one thread initialise a static local while others wait. If open() throws,
    // the static stays uninitialised and the next call tries again.
    return library;
}

} // namespace platform
