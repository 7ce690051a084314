#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

// The game's sound effects by name, and the music of each screen.
class SoundController : public Singleton<SoundController> {
public:
    using Singleton::Singleton;

    void init(int musicVolume = 100, int effectVolume = 100);

    // A volume of -1 is the usual one. An unknown name is ignored.
    void playSoundFX(std::string_view name, int volume = -1, bool loop = false);

    void playMainmenu();
    void playGame(int levelNumber);
    void stopMusic(bool fade = false);
};

} // namespace ormelin
