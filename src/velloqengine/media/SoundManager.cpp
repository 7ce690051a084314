/*
 * Runs one repeating music track on a channel of its own, and effects on another, of which one at
 * a time may loop. The music level is worked out anew from the switch and the volume wherever it
 * is needed. Starting, fading and pausing all go through startMusic() or silenceMusic(), which
 * first drop the callbacks of a fade under way.
 */
#include "velloqengine/media/SoundManager.h"

#include "platform/tween/Tween.h"

namespace velloqengine {

namespace {

constexpr double FADE_SECONDS = 1;

double levelOf(int volume)
{
    // The cast comes before the division, so 75 gives 0.75 and not 0.
    return double(volume) / SoundManager::FULL_VOLUME;
}

} // namespace

void SoundManager::init(int musicVolume, int soundVolume)
{
    // The exchange sets the flag and tests its old value in one step, so a second call leaves the
    // volumes and switches alone.
    if (std::exchange(isInitialized_, true)) {
        return;
    }
    musicVolume_ = musicVolume;
    soundVolume_ = soundVolume;
    isMusicOn_ = isSoundOn_ = isPlaying_ = true;
}

void SoundManager::setMusicOn(bool isOn)
{
    isMusicOn_ = isOn;
    musicChannel_.setVolume(musicLevel());
}

void SoundManager::setSoundOn(bool isOn)
{
    isSoundOn_ = isOn;
    if (!isOn) {
        effectChannel_.stop();
    }
}

void SoundManager::playSound(const Sound* sound, double, int volume, bool loop)
{
    if (!isSoundOn_ || !sound) {
        return;
    }
    // EFFECT_VOLUME stands for the volume set in init(); a volume of 30 gives 0.3 whatever that
    // is.
    effectLevel_ = levelOf(volume == EFFECT_VOLUME ? soundVolume_ : volume);
    if (loop) {
        // Only one loop can be stopped later, so only one may run.
        pauseSoundFX();
        loopSound_ = sound;
        startLoop();
    } else {
        effectChannel_ = sound->play({.volume = effectLevel_});
    }
}

void SoundManager::startLoop()
{
    // A loop is the same sound started again from its own end, not a repeat setting on the
    // channel.
    effectChannel_ = loopChannel_ =
        loopSound_->play({.volume = effectLevel_, .onEnd = {this, &SoundManager::startLoop}});
}

void SoundManager::pauseSoundFX()
{
    loopChannel_.stop();
}

void SoundManager::playMusic(const Sound* sound)
{
    music_ = sound;
    startMusic(0);
}

void SoundManager::startMusic(int64_t positionMillis)
{
    if (!music_ || !isInitialized_) {
        return;
    }
    // A fade left running would turn the new track down and then stop it.
    silenceMusic();
    isPlaying_ = true;
    musicChannel_ = music_->play({.volume = musicLevel(), .startMillis = positionMillis, .repeats = true});
}

void SoundManager::stopMusic(bool useTween)
{
    isPlaying_ = false;
    if (!useTween) {
        silenceMusic();
        return;
    }
    fade_.dropCallbacks();
    // The lower of the two levels wins, so music switched off in mid-fade stays silent: a step at
    // 0.5 is set as 0.
    Tween::count(&fade_, musicChannel_.volume(), 0, FADE_SECONDS,
                 [this](double level) { musicChannel_.setVolume(std::min(level, musicLevel())); })
        .ease(ease::linear)
        .onComplete({this, &SoundManager::silenceMusic});
}

void SoundManager::silenceMusic()
{
    fade_.dropCallbacks();
    musicChannel_.stop();
}

void SoundManager::pauseSound()
{
    // The position must be read before the channel is stopped, as unpauseSound() resumes from it.
    pausePointMillis_ = musicChannel_.positionMillis();
    stopMusic();
}

void SoundManager::unpauseSound()
{
    if (!isPlaying_) {
        startMusic(pausePointMillis_);
    }
}

double SoundManager::musicLevel() const
{
    return isMusicOn_ ? levelOf(musicVolume_) : 0;
}

} // namespace velloqengine
