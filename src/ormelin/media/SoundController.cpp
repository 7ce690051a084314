/*
 * Starts music and effects through the shared sound manager and keeps its two switches in the
 * device's store. init must run first, for it brings the stored switches back. A flag of its own
 * guards the music, so a new track starts only after stopMusic.
 */
#include "ormelin/media/SoundController.h"

#include "platform/audio/Sound.h"
#include "velloqengine/data/SharedObjectPersist.h"
#include "velloqengine/media/SoundManager.h"
#include "velloqengine/utils/StringUtil.h"

namespace ormelin {

namespace {

constexpr int BOSS_EVERY = 10;

bool storedSwitch(std::string_view key)
{
    const Value stored = SharedObjectPersist::getInstance().getData(key);
    // A switch that was never stored counts as on, so a first start has music and sound.
    return stored.isNone() || StringUtil::stringToBoolean(stored);
}

void storeSwitch(std::string_view key, bool isOn)
{
    SharedObjectPersist::getInstance().setData(key, StringUtil::booleanToString(isOn));
}

} // namespace

void SoundController::init(int musicVolume, int effectVolume)
{
    SoundManager& manager = SoundManager::getInstance();
    manager.init(musicVolume, effectVolume);
    manager.setMusicOn(storedSwitch(MUSIC_KEY));
    manager.setSoundOn(storedSwitch(SOUND_KEY));
}

void SoundController::playSoundFX(std::string_view name, int volume, bool loop)
{
    SoundManager::getInstance().playSound(Sound::find(name), 0, volume, loop);
}

void SoundController::playMainmenu()
{
    playMusic("sMusicMenu");
}

void SoundController::playGame(int levelNumber)
{
    // Levels 10, 20 and 30 get the boss track; 9 and 11 get the usual one.
    playMusic(levelNumber % BOSS_EVERY == 0 ? "sMusicBoss" : "sMusicGame");
}

void SoundController::stopMusic()
{
    isPlayingMusic_ = false;
    SoundManager::getInstance().stopMusic();
}

void SoundController::toggleMusic()
{
    SoundManager& manager = SoundManager::getInstance();
    manager.setMusicOn(!manager.isMusicOn());
    // The state is read back from the manager after the flip, so the store holds what is in force.
    storeSwitch(MUSIC_KEY, manager.isMusicOn());
}

void SoundController::toggleSound()
{
    SoundManager& manager = SoundManager::getInstance();
    manager.setSoundOn(!manager.isSoundOn());
    storeSwitch(SOUND_KEY, manager.isSoundOn());
}

void SoundController::playMusic(std::string_view name)
{
    // The exchange sets the flag and returns its old value. With the menu track on, playGame(10)
    // changes nothing until stopMusic clears the flag.
    if (!std::exchange(isPlayingMusic_, true)) {
        SoundManager::getInstance().playMusic(Sound::find(name));
    }
}

} // namespace ormelin
