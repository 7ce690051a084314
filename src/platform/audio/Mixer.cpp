#include "platform/audio/Mixer.h"

#include "platform/core/Log.h"
#include "platform/core/Numbers.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <bitset>

namespace platform {

namespace {

constexpr int SAMPLE_RATE = 44'100;
constexpr int SPEAKERS = 2;
constexpr int BYTES_PER_SAMPLE = SPEAKERS * sizeof(int16_t);
constexpr int BUFFER_SAMPLES = 1024;
constexpr int FOREVER = -1;

// A channel stays with its voice after the sound has ended, so that no voice ever steers another's sound.
std::bitset<Mixer::CHANNELS> takenChannels;

int mixerVolume(double volume)
{
    return toInt(volume * MIX_MAX_VOLUME + 0.5);
}

class EffectVoice final : public Playback::Voice {
public:
    EffectVoice(int channel, const Mix_Chunk& whole, const PlayOptions& options) : channel_(channel), part_(whole)
    {
        const int64_t skipped = options.repeats ? 0 : options.startMillis * SAMPLE_RATE / 1000 * BYTES_PER_SAMPLE;
        part_.alen -= static_cast<Uint32>(std::min<int64_t>(skipped, whole.alen));
        part_.abuf += whole.alen - part_.alen;

        takenChannels.set(channel_);
        setVolume(options.volume);
        Mix_PlayChannel(channel_, &part_, options.repeats ? FOREVER : 0);
    }

    ~EffectVoice() override
    {
        Mix_HaltChannel(channel_);
        takenChannels.reset(channel_);
    }

    void setVolume(double volume) override { Mix_Volume(channel_, mixerVolume(volume)); }
    bool hasEnded() const override { return Mix_Playing(channel_) == 0; }

private:
    int channel_;
    Mix_Chunk part_;
};

// Decoded on the mixer's thread as it plays.
class StreamVoice final : public Playback::Voice {
public:
    StreamVoice(Mix_Music* music, const PlayOptions& options) : music_(music)
    {
        setVolume(options.volume);
        Mix_FadeInMusicPos(music_, options.repeats ? FOREVER : 1, 0, static_cast<double>(options.startMillis) / 1000);
    }

    ~StreamVoice() override { Mix_FreeMusic(music_); }

    void setVolume(double volume) override { Mix_VolumeMusic(mixerVolume(volume)); }
    bool hasEnded() const override { return Mix_PlayingMusic() == 0; }

private:
    Mix_Music* music_;
};

std::shared_ptr<Mix_Chunk> decode(const Sound* sound)
{
    return {Mix_LoadWAV(sound->file.c_str()), Mix_FreeChunk};
}

} // namespace

Mixer::Mixer(const std::vector<const Sound*>& effects)
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        throw std::runtime_error(SDL_GetError());
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_S16SYS, SPEAKERS, BUFFER_SAMPLES, nullptr, 0) != 0) {
        const std::string reason = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw std::runtime_error(reason);
    }
    Mix_AllocateChannels(CHANNELS);

    // Whichever thread asks for an effect first decodes it.
    for (const Sound* sound : effects) {
        effects_[sound] = std::async(std::launch::deferred, decode, sound);
    }
    decoding_ = std::async(std::launch::async, [all = effects_] {
        for (const auto& [sound, chunk] : all) {
            chunk.wait();
        }
        // A sound that failed to decode left an error with this thread.
        releaseThread();
    });
}

void Mixer::releaseThread()
{
    SDL_TLSCleanup();
}

Mixer::~Mixer()
{
    decoding_ = {};
    effects_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::unique_ptr<Playback::Voice> Mixer::play(const Sound& sound, const PlayOptions& options)
{
    if (sound.isLong()) {
        if (Mix_Music* music = Mix_LoadMUS(sound.file.c_str())) {
            return std::make_unique<StreamVoice>(music, options);
        }
    } else if (const auto effect = effects_.find(&sound); effect != effects_.end() && effect->second.get()) {
        for (int channel = 0; channel < CHANNELS; ++channel) {
            if (!takenChannels[channel]) {
                return std::make_unique<EffectVoice>(channel, *effect->second.get(), options);
            }
        }
    }
    log::warning("[Mixer] cannot play {}", sound.file.string());
    return nullptr;
}

} // namespace platform
