#pragma once

#include "platform/audio/OggStream.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

namespace platform {

// One sound as the device's thread plays it: an effect decoded whole, or a stream decoded as it plays. The game's
// thread sets its volume and reads whether it has ended; the rest is the device's thread's once it is added.
struct Track {
    static constexpr int FULL_VOLUME = 128;

    // Adds its next `frames` frames at its volume to `sum`; at its end it starts again or ends. `scratch` holds
    // what a stream decodes, at least that many frames.
    void mixInto(int32_t* sum, int frames, int16_t* scratch);

    std::atomic<int> volume = FULL_VOLUME;
    std::atomic<bool> hasEnded = false;
    bool repeats = false;

    std::shared_ptr<const std::vector<int16_t>> samples;
    // The next sample of `samples` to play.
    size_t next = 0;

    std::unique_ptr<OggStream> stream;

private:
    void mixSamples(int32_t* sum, int frames);
    void mixStream(int32_t* sum, int frames, int16_t* scratch);
};

// The tracks that the device plays, mixed on its thread, while the game's thread adds and removes them.
class Tracks {
public:
    void add(std::shared_ptr<Track> track);
    void remove(const Track* track);

    // Fills `out` with the next `frames` frames of them all.
    void mix(int16_t* out, int frames);

private:
    // Held while the tracks are mixed, which takes a small part of a millisecond.
    std::mutex mutex_;
    std::vector<std::shared_ptr<Track>> tracks_;
    std::vector<int32_t> sum_;
    std::vector<int16_t> scratch_;
};

} // namespace platform
