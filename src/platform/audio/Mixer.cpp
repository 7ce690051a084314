/*
 * Opens the SDL audio device and puts sounds on it as tracks. Short effects are decoded whole in
 * the background and shared by their tracks, while a long sound gets a stream of its own. play()
 * wraps each track in a voice, whose lifetime decides how long the track stays with the mixing
 * callback.
 */
#include "platform/audio/Mixer.h"

#include "platform/audio/Tracks.h"
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"

#include <SDL.h>

namespace platform {

namespace {

constexpr int FRAME_BYTES = device::SPEAKERS * sizeof(int16_t);
constexpr int BUFFER_FRAMES = 1024;

int trackVolume(double volume)
{
    return std::clamp(toInt(volume * Track::FULL_VOLUME + 0.5), 0, Track::FULL_VOLUME);
}

void mix(void* tracks, Uint8* stream, int length)
{
    // SDL gives the length in bytes, and the tracks count frames of 4 bytes: 4096 bytes are 1024
    // frames.
    static_cast<Tracks*>(tracks)->mix(reinterpret_cast<int16_t*>(stream), length / FRAME_BYTES);
}

// A track on the device for as long as the voice exists.
class TrackVoice final : public Playback::Voice {
public:
    TrackVoice(Tracks& tracks, std::shared_ptr<Track> track, double volume) : tracks_(tracks), track_(std::move(track))
    {
        // The volume is set before the device's thread can see the track, so that no first buffer
        // is mixed at another one.
        setVolume(volume);
        tracks_.add(track_);
    }

    TrackVoice(const TrackVoice&) = delete;
    TrackVoice& operator=(const TrackVoice&) = delete;

    ~TrackVoice() override { tracks_.remove(track_.get()); }

    void setVolume(double volume) override { track_->volume = trackVolume(volume); }
    bool hasEnded() const override { return track_->hasEnded; }

private:
    Tracks& tracks_;
    std::shared_ptr<Track> track_;
};

std::shared_ptr<const std::vector<int16_t>> decode(const Sound* sound)
{
    try {
        return std::make_shared<const std::vector<int16_t>>(decodeOgg(sound->file));
    } catch (const std::exception& error) {
        // The failure becomes a null result, so that get() in play() does not throw and the other
        // effects are still decoded.
        log::warning("[Mixer] {}", error.what());
        return nullptr;
    }
}

} // namespace

Mixer::Mixer(const std::vector<const Sound*>& effects) : tracks_(std::make_unique<Tracks>())
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        throw std::runtime_error(SDL_GetError());
    }
    SDL_AudioSpec wanted{};
    wanted.freq = device::RATE;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = device::SPEAKERS;
    wanted.samples = BUFFER_FRAMES;
    wanted.callback = mix;
    wanted.userdata = tracks_.get();
    // SDL converts for a device that takes something else.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device_ == 0) {
        // The destructor does not run when a constructor throws, so the subsystem is released
        // here. The reason is copied first, as later SDL calls may replace it.
        const std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw std::runtime_error(reason);
    }
    // A device opens paused; from here on the callback runs, at first without any tracks.
    SDL_PauseAudioDevice(device_, 0);

    // Whichever thread asks for an effect first decodes it.
    for (const Sound* sound : effects) {
        effects_[sound] = std::async(std::launch::deferred, decode, sound);
    }
    // The copied map shares its futures with effects_, so each effect is decoded once, and play()
    // waits if it asks for one that is still being decoded.
    decoding_ = std::async(std::launch::async, [all = effects_] {
        for (const auto& [sound, samples] : all) {
            samples.wait();
        }
        releaseThread();
    });
}

void Mixer::releaseThread()
{
    SDL_TLSCleanup();
}

Mixer::~Mixer()
{
    // Dropping a future from std::async waits for its thread, which therefore ends before SDL's
    // audio is shut down.
    decoding_ = {};
    // Closing ends the callback, which uses tracks_; that member is destroyed only after this
    // body.
    SDL_CloseAudioDevice(device_);
    effects_.clear();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::unique_ptr<Playback::Voice> Mixer::play(const Sound& sound, const PlayOptions& options)
{
    auto track = std::make_shared<Track>();
    track->repeats = options.repeats;
    if (sound.isLong()) {
        // Decoded on the device's thread as it plays.
        try {
            track->stream = std::make_unique<OggStream>(sound.file);
            track->stream->seek(options.startMillis);
        } catch (const std::exception& error) {
            log::warning("[Mixer] {}", error.what());
            // Without a stream the check below answers null, as it does for an effect that failed
            // to decode or is unknown.
            track->stream.reset();
        }
    } else if (const auto effect = effects_.find(&sound); effect != effects_.end()) {
        track->samples = effect->second.get();
        // A repeating effect starts from its beginning every time.
        const int64_t skipped = options.repeats ? 0 : options.startMillis * device::RATE / 1000;
        // Counted in samples, not frames: a start at 500 ms skips 22,050 frames, which is index
        // 44,100.
        track->next = static_cast<size_t>(skipped) * device::SPEAKERS;
    }
    if (!track->stream && !track->samples) {
        log::warning("[Mixer] cannot play {}", sound.file.string());
        return nullptr;
    }
    return std::make_unique<TrackVoice>(*tracks_, std::move(track), options.volume);
}

} // namespace platform
