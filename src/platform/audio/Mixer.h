#pragma once

#include "platform/audio/Playback.h"

#include <future>
#include <map>

struct Mix_Chunk;

namespace platform {

// The audio device. Its voices must be gone before it is.
class Mixer {
public:
    static constexpr int CHANNELS = 32;

    // Starts to decode the effects in the background. Throws std::runtime_error when there is no device.
    explicit Mixer(const std::vector<const Sound*>& effects);
    Mixer(const Mixer&) = delete;
    ~Mixer();

    // Frees what the audio library keeps for the calling thread: it does so by itself only for threads that it
    // started.
    static void releaseThread();

    // Null when the sound cannot be played. There is one voice for long sounds.
    std::unique_ptr<Playback::Voice> play(const Sound& sound, const PlayOptions& options);

private:
    std::map<const Sound*, std::shared_future<std::shared_ptr<Mix_Chunk>>> effects_;
    std::future<void> decoding_;
};

} // namespace platform
