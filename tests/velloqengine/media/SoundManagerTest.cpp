/*
 * Runs the sound manager on simulated time and checks the music channel's volume and position, and
 * which effects go on sounding. The manager is a single shared object, so the fixture sets it up
 * again before each test.
 */
#include "velloqengine/media/SoundManager.h"

#include "platform/audio/Audio.h"
#include "support/Time.h"

#include <gtest/gtest.h>

using namespace velloqengine;

namespace {

struct SoundManagerTest : testing::Test {
    SoundManagerTest()
    {
        audio::recordPlayed();
        manager.init(80);
    }

    static bool startsSounds()
    {
        // Throws away earlier starts, so that only those of the next ten seconds count. A loop
        // that still runs shows itself by starting again.
        audio::takePlayed();
        support::runSeconds(10);
        return !audio::takePlayed().empty();
    }

    SoundManager& manager = SoundManager::getInstance();
    const SoundChannel& music = manager.musicChannel();
};

TEST_F(SoundManagerTest, MusicRunsOnSilentlyWhileSwitchedOff)
{
    manager.setMusicOn(false);
    manager.init();
    manager.playMusic(Sound::find("sMusicMenu"));
    EXPECT_EQ(music.volume(), 0);
    support::runSeconds(1);
    manager.setMusicOn(true);
    EXPECT_EQ(music.volume(), 0.8);

    manager.pauseSound();
    support::runSeconds(1);
    manager.unpauseSound();
    // The second spent switched off counts and the paused one does not. One whole length more then
    // passes the end, so music that still plays has begun again.
    EXPECT_EQ(music.positionMillis(), 1000);
    Clock::step(Sound::find("sMusicMenu")->lengthMillis * 1000);
    support::runFrames();
    EXPECT_TRUE(music.isPlaying());
}

TEST_F(SoundManagerTest, AFadeEndsItsOwnMusicOnly)
{
    for (const bool startsOther : {false, true}) {
        manager.playMusic(Sound::find("sMusicMenu"));
        manager.stopMusic(true);
        support::runSeconds(0.5);
        // Halfway through a fade of one second, 0.8 has dropped to about 0.4.
        EXPECT_NEAR(music.volume(), 0.4, 0.03);
        if (startsOther) {
            manager.playMusic(Sound::find("sMusicGame"));
        }
        support::runSeconds(1);
        EXPECT_EQ(music.isPlaying(), startsOther);
    }
}

TEST_F(SoundManagerTest, SwitchingEffectsOffStopsALoopOnlyIfItIsTheLatest)
{
    manager.playSound(Sound::find("sCounter"), 0, 100, true);
    manager.playSound(Sound::find("sClick"));
    manager.setSoundOn(false);
    // The click is the latest sound, so the counter's loop plays on until pauseSoundFX.
    EXPECT_TRUE(startsSounds());
    manager.pauseSoundFX();
    EXPECT_FALSE(startsSounds());

    manager.setSoundOn(true);
    manager.playSound(Sound::find("sCounter"), 0, 100, true);
    manager.setSoundOn(false);
    manager.playSound(Sound::find("sCounter"), 0, 100, true);
    EXPECT_FALSE(startsSounds());
}

} // namespace
