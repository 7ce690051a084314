#include "platform/audio/MixerLibrary.h"

#include <dlfcn.h>

#include <stdexcept>
#include <string>

namespace platform {

namespace {

constexpr const char* FILE_NAME = "libSDL2_mixer-2.0.so.0";

template <class Function>
void find(void* library, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(dlsym(library, name));
    if (!function) {
        throw std::runtime_error(std::string("the audio library lacks ") + name);
    }
}

MixerLibrary open()
{
    void* library = dlopen(FILE_NAME, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        throw std::runtime_error(std::string("cannot open the audio library: ") + dlerror());
    }
    MixerLibrary mixer{};
    find(library, "Mix_Init", mixer.init);
    find(library, "Mix_Quit", mixer.quit);
    find(library, "Mix_OpenAudioDevice", mixer.openAudioDevice);
    find(library, "Mix_CloseAudio", mixer.closeAudio);
    find(library, "Mix_AllocateChannels", mixer.allocateChannels);
    find(library, "Mix_LoadWAV", mixer.loadWav);
    find(library, "Mix_FreeChunk", mixer.freeChunk);
    find(library, "Mix_LoadMUS", mixer.loadMus);
    find(library, "Mix_FreeMusic", mixer.freeMusic);
    find(library, "Mix_PlayChannel", mixer.playChannel);
    find(library, "Mix_HaltChannel", mixer.haltChannel);
    find(library, "Mix_Volume", mixer.volume);
    find(library, "Mix_Playing", mixer.playing);
    find(library, "Mix_FadeInMusicPos", mixer.fadeInMusicPos);
    find(library, "Mix_VolumeMusic", mixer.volumeMusic);
    find(library, "Mix_PlayingMusic", mixer.playingMusic);
    return mixer;
}

} // namespace

const MixerLibrary& MixerLibrary::get()
{
    // Whichever thread comes first opens it; it stays open, as the sounds may be played until the end.
    static const MixerLibrary library = open();
    return library;
}

} // namespace platform
