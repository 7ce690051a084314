/*
 * Plays sounds both without an audio device, where stepped time alone moves and ends them, and
 * through SDL's dummy driver, where the mixer does. A test picks its driver through
 * SDL_AUDIODRIVER before it opens the device, since the choice is read on opening. The fixture
 * owns the end callbacks and counts them, so a test judges by that count which sounds ran out.
 * With a device open, the tests sleep in real time and run frames until the ends have come in.
 */
#include "platform/audio/Sound.h"

#include "platform/audio/Audio.h"
#include "support/DataFolder.h"
#include "support/Time.h"

#include <gtest/gtest.h>

#include <unistd.h>

using namespace platform;

namespace {

struct SoundTest : testing::Test, Owner {
    SoundChannel play(const char* name, int64_t startMillis = 0)
    {
        return Sound::find(name)->play({.startMillis = startMillis, .onEnd = {this, [this] { ++ends; }}});
    }

    int ends = 0;
};

TEST_F(SoundTest, WithoutADeviceSoundsOverlapAndEndByTheClock)
{
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    EXPECT_FALSE(audio::openDevice());
    audio::recordPlayed();

    const int64_t length = Sound::find("sMusicMenu")->lengthMillis;
    const SoundChannel music = play("sMusicMenu", length - 1000);
    // A stopped sound counts no end, so ends is still 0 after half a second, yet it is listed
    // among the played ones.
    play("sClick").stop();
    support::runSeconds(0.5);
    // The music began 1000 ms before its end, so 500 ms remain here, and the next 0.6 seconds
    // carry it past the end.
    EXPECT_EQ(music.positionMillis(), length - 500);
    EXPECT_EQ(ends, 0);
    support::runSeconds(0.6);
    EXPECT_FALSE(music.isPlaying());
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(audio::takePlayed(), (std::vector<std::string>{"sMusicMenu", "sClick"}));
}

TEST_F(SoundTest, TheMixerPlaysEffectsAndMusicToTheirEnds)
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(audio::openDevice());
    const SoundChannel replaced = play("sMusicGame");
    // Starting this music silences the one before it. The three ends awaited below are this one's
    // and the two clicks'; the replaced music and the stopped sGold count none.
    play("sMusicMenu", Sound::find("sMusicMenu")->lengthMillis - 200);
    play("sClick");
    play("sClick", 10).setVolume(0.5);
    play("sGold").stop();
    EXPECT_FALSE(replaced.isPlaying());

    // The clock stands still, so only the mixer can end them.
    for (int tries = 0; tries < 2000 && ends < 3; ++tries) {
        usleep(10'000);
        Frames::run();
    }
    EXPECT_EQ(ends, 3);
    audio::closeDevice();
}

// A sound that is played before the device is open waits for it, rather than going unheard.
TEST_F(SoundTest, ASoundPlayedWhileTheDeviceOpensIsHeard)
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    audio::openDeviceInBackground();
    play("sClick");
    for (int tries = 0; tries < 2000 && ends < 1; ++tries) {
        usleep(10'000);
        Frames::run();
    }
    EXPECT_EQ(ends, 1);
    audio::closeDevice();
}

TEST_F(SoundTest, AMissingOrMalformedFileIsNoSound)
{
    // The real file is read before the share moves to the temporary folder, because sounds are
    // looked up there from then on.
    const std::string ogg = *readFile(Sound::find("sClick")->file);
    const support::DataFolder folder;
    Paths::setShare(folder.path);
    std::filesystem::create_directories(folder.path / "assets/sounds");
    writeFileAtomically(folder.path / "assets/sounds/cut.ogg", ogg.substr(0, 40));
    writeFileAtomically(folder.path / "assets/sounds/text.ogg", "hello");
    for (const char* name : {"cut", "text", "missing"}) {
        EXPECT_EQ(Sound::find(name), nullptr) << name;
    }
}

} // namespace
