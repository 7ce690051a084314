#pragma once

#include "platform/audio/Playback.h"

#include <cstdint>
#include <future>
#include <map>
#include <vector>

namespace platform {

class Tracks;

// The audio device, which mixes the sounds on a thread of its own. Its voices must be gone before it is.
class Mixer {
public:
    static constexpr int CHANNELS = 32;

    // Starts to decode the effects in the background. Throws std::runtime_error when there is no device.
    explicit Mixer(const std::vector<const Sound*>& effects);
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    // Frees what SDL keeps for the calling thread, its last error: it does so by itself only for threads that it
    // started.
    static void releaseThread();

    // Null when the sound cannot be played. There is one voice for long sounds.
    std::unique_ptr<Playback::Voice> play(const Sound& sound, const PlayOptions& options);

private:
    using Samples = std::vector<int16_t>;

    std::unique_ptr<Tracks> tracks_;
    uint32_t device_ = 0;
    std::map<const Sound*, std::shared_future<std::shared_ptr<const Samples>>> effects_;
    std::future<void> decoding_;
};

} // namespace platform
