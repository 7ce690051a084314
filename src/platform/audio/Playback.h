#pragma once

#include "platform/audio/Sound.h"

namespace platform {

// One playing of a sound. It runs on the platform's clock, whether or not a voice makes it heard.
struct Playback {
    // Sounds for as long as it exists.
    class Voice {
    public:
        virtual ~Voice() = default;
        virtual void setVolume(double volume) = 0;
        virtual bool hasEnded() const = 0;
    };

    int64_t playedMillis() const;
    bool hasEnded() const;

    const Sound* sound = nullptr;
    PlayOptions options;
    int64_t startedAtMillis = 0;
    std::unique_ptr<Voice> voice;
};

} // namespace platform
