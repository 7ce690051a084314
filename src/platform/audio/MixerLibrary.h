#pragma once

#include <SDL_mixer.h>

namespace platform {

// The audio library, opened on the thread that opens the sound device rather than with the program: with the dozen
// libraries of decoders and synthesisers that it brings along, it would add a fifth to the start of the process.
struct MixerLibrary {
    // Opens it on the first call. Throws std::runtime_error when it cannot be opened.
    static const MixerLibrary& get();

    decltype(&Mix_Init) init;
    decltype(&Mix_Quit) quit;
    decltype(&Mix_OpenAudioDevice) openAudioDevice;
    decltype(&Mix_CloseAudio) closeAudio;
    decltype(&Mix_AllocateChannels) allocateChannels;
    decltype(&Mix_LoadWAV) loadWav;
    decltype(&Mix_FreeChunk) freeChunk;
    decltype(&Mix_LoadMUS) loadMus;
    decltype(&Mix_FreeMusic) freeMusic;
    decltype(&Mix_PlayChannel) playChannel;
    decltype(&Mix_HaltChannel) haltChannel;
    decltype(&Mix_Volume) volume;
    decltype(&Mix_Playing) playing;
    decltype(&Mix_FadeInMusicPos) fadeInMusicPos;
    decltype(&Mix_VolumeMusic) volumeMusic;
    decltype(&Mix_PlayingMusic) playingMusic;
};

} // namespace platform
