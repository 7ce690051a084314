#pragma once

#include "platform/audio/Sound.h"
#include "velloqengine/Prelude.h"

namespace velloqengine {

// Plays the music and the effects, each with a volume from 0 to 100 and a switch. A null sound plays nothing.
class SoundManager : public Singleton<SoundManager> {
public:
    static constexpr int FULL_VOLUME = 100;
    static constexpr int EFFECT_VOLUME = -1;

    using Singleton::Singleton;

    // Switches both on. Only the first call counts.
    void init(int musicVolume = FULL_VOLUME, int soundVolume = FULL_VOLUME);

    // Music that is switched off runs on in silence.
    bool isMusicOn() const { return isMusicOn_; }
    void setMusicOn(bool isOn);

    // Switching off stops the latest effect and keeps new ones from starting.
    bool isSoundOn() const { return isSoundOn_; }
    void setSoundOn(bool isOn);

    // An effect starts at its beginning, whatever the start time.
    void playSound(const Sound* sound, double startTime = 0, int volume = EFFECT_VOLUME, bool loop = false);

    // Stops the looping effect.
    void pauseSoundFX();

    // Repeats without end, in place of any music that is playing.
    void playMusic(const Sound* sound);
    void stopMusic(bool useTween = false);

    void pauseSound();
    void unpauseSound();

    const SoundChannel& musicChannel() const { return musicChannel_; }

private:
    void startMusic(int64_t positionMillis);
    void silenceMusic();
    void startLoop();
    double musicLevel() const;

    bool isInitialized_ = false;
    bool isMusicOn_ = false;
    bool isSoundOn_ = false;
    int musicVolume_ = 10;
    int soundVolume_ = FULL_VOLUME;

    const Sound* music_ = nullptr;
    SoundChannel musicChannel_;
    bool isPlaying_ = false;
    int64_t pausePointMillis_ = 0;
    Scope fade_{this};

    SoundChannel effectChannel_;
    double effectLevel_ = 1;
    const Sound* loopSound_ = nullptr;
    SoundChannel loopChannel_;
};

} // namespace velloqengine
