#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

// The game's sound effects by name, and the music of each screen.
class SoundController : public Singleton<SoundController> {
public:
    // The store's keys of the two switches.
    static constexpr std::string_view MUSIC_KEY = "isMusicOn";
    static constexpr std::string_view SOUND_KEY = "isSoundOn";

    using Singleton::Singleton;

    // Sets the volumes, in percent, and the two switches as they were stored.
    void init(int musicVolume = 100, int effectVolume = 100);

    // A volume of -1 is the usual one. An unknown name is ignored.
    void playSoundFX(std::string_view name, int volume = -1, bool loop = false);

    // One track plays at a time: these do nothing until the last one has been stopped.
    void playMainmenu();
    void playGame(int levelNumber);
    void stopMusic();

    // These flip a switch and store it.
    void toggleMusic();
    void toggleSound();

private:
    void playMusic(std::string_view name);

    bool isPlayingMusic_ = false;
};

} // namespace ormelin
