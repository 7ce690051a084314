#include "platform/audio/Mixer.h"

#include "platform/audio/MixerLibrary.h"

#include "platform/core/Log.h"
#include "platform/core/Numbers.h"

#include <SDL.h>

#include <bitset>

namespace platform {

namespace {

constexpr int SAMPLE_RATE = 44'100;
constexpr int SPEAKERS = 2;
constexpr int BYTES_PER_SAMPLE = SPEAKERS * sizeof(int16_t);
constexpr int BUFFER_SAMPLES = 1024;
constexpr int FOREVER = -1;

const MixerLibrary& library()
{
    return MixerLibrary::get();
}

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
        library().playChannel(channel_, &part_, options.repeats ? FOREVER : 0);
    }

    ~EffectVoice() override
    {
        library().haltChannel(channel_);
        takenChannels.reset(channel_);
    }

    void setVolume(double volume) override { library().volume(channel_, mixerVolume(volume)); }
    bool hasEnded() const override { return library().playing(channel_) == 0; }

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
        library().fadeInMusicPos(music_, options.repeats ? FOREVER : 1, 0,
                                 static_cast<double>(options.startMillis) / 1000);
    }

    ~StreamVoice() override { library().freeMusic(music_); }

    void setVolume(double volume) override { library().volumeMusic(mixerVolume(volume)); }
    bool hasEnded() const override { return library().playingMusic() == 0; }

private:
    Mix_Music* music_;
};

std::shared_ptr<Mix_Chunk> decode(const Sound* sound)
{
    return {library().loadWav(sound->file.c_str()), library().freeChunk};
}

} // namespace

Mixer::Mixer(const std::vector<const Sound*>& effects)
{
    library();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        throw std::runtime_error(SDL_GetError());
    }
    library().init(MIX_INIT_OGG);
    if (library().openAudioDevice(SAMPLE_RATE, AUDIO_S16SYS, SPEAKERS, BUFFER_SAMPLES, nullptr, 0) != 0) {
        const std::string reason = Mix_GetError();
        library().quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw std::runtime_error(reason);
    }
    library().allocateChannels(CHANNELS);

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
    library().closeAudio();
    library().quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::unique_ptr<Playback::Voice> Mixer::play(const Sound& sound, const PlayOptions& options)
{
    if (sound.isLong()) {
        if (Mix_Music* music = library().loadMus(sound.file.c_str())) {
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
