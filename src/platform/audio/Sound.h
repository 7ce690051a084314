#pragma once

#include "platform/core/Callback.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace platform {

struct Playback;

// A handle on one playing of a sound. Letting go of it stops nothing; an empty or ended one ignores every call.
class SoundChannel {
public:
    SoundChannel() = default;
    explicit SoundChannel(std::weak_ptr<Playback> playback) : playback_(std::move(playback)) {}

    bool isPlaying() const { return !playback_.expired(); }

    // From 0 to 1.
    double volume() const;
    void setVolume(double volume);

    int64_t positionMillis() const;

    // No end event follows.
    void stop();

private:
    std::weak_ptr<Playback> playback_;
};

struct PlayOptions {
    double volume = 1;
    int64_t startMillis = 0;

    // Goes on from the beginning, without a gap, until it is stopped.
    bool repeats = false;

    Callback<> onEnd;
};

// A shipped sound, assets/sounds/NAME.ogg. Sounds overlap, except that a long one takes over from another long one.
class Sound {
public:
    // Null, after one warning, when the file is missing or is no Ogg Vorbis.
    static const Sound* find(std::string_view name);

    // The channel is empty when none is free.
    SoundChannel play(PlayOptions options = {}) const;

    // Music is decoded bit by bit as it plays; everything else beforehand.
    bool isLong() const { return lengthMillis > 15'000; }

    std::string name;
    std::filesystem::path file;
    int64_t lengthMillis = 0;
};

} // namespace platform
