#include "platform/host/RestRelease.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

constexpr int64_t FRAME = 16'667;
constexpr int64_t WAIT = 100'000;

// The frames in a stretch of STILL_MICROS, each followed by the given time to the next.
int framesInASecond(int64_t untilNext)
{
    return int((RestRelease::STILL_MICROS + untilNext - 1) / untilNext);
}

// Runs frames without input, each followed by the given time to the next, and gives after which of them the pages
// were handed back, counted from 1.
std::vector<int> releasesOver(RestRelease& release, int frames, bool presented, int64_t untilNext)
{
    std::vector<int> released;
    for (int frame = 1; frame <= frames; ++frame) {
        if (release.afterFrame(false, presented, untilNext)) {
            released.push_back(frame);
        }
    }
    return released;
}

TEST(RestReleaseTest, HandsPagesBackASecondAfterTheLastInput)
{
    // The map's idle arrow shows a change in every frame; a still screen waits between frames.
    for (const auto& [presented, untilNext] : {std::pair{true, FRAME}, std::pair{false, WAIT}}) {
        RestRelease release;
        const int frames = framesInASecond(untilNext);
        EXPECT_EQ(releasesOver(release, 3 * frames, presented, untilNext), std::vector<int>{frames}) << untilNext;

        // Input may have left more behind, once it is over.
        EXPECT_FALSE(release.afterFrame(true, true, untilNext));
        EXPECT_EQ(releasesOver(release, 2 * frames, presented, untilNext), std::vector<int>{frames}) << untilNext;
    }
}

TEST(RestReleaseTest, HandsPagesBackAgainOnceAScreenThatSettlesIsStill)
{
    // A level enters for two seconds after the touch that opened it, then rests.
    RestRelease release;
    const int entering = 2 * framesInASecond(FRAME);
    EXPECT_EQ(releasesOver(release, entering, true, FRAME), std::vector<int>{framesInASecond(FRAME)});
    EXPECT_EQ(releasesOver(release, 3 * framesInASecond(WAIT), false, WAIT), std::vector<int>{framesInASecond(WAIT)});

    // Something that moves on its own and comes to rest again hands back nothing more until input has come.
    EXPECT_TRUE(releasesOver(release, entering, true, FRAME).empty());
    EXPECT_TRUE(releasesOver(release, 3 * framesInASecond(WAIT), false, WAIT).empty());
}

TEST(RestReleaseTest, NeverHandsPagesBackWhileInputKeepsComing)
{
    RestRelease release;
    for (int frame = 0; frame < 1000; ++frame) {
        EXPECT_FALSE(release.afterFrame(frame % 20 == 0, frame % 2 == 0, frame % 3 == 0 ? WAIT : FRAME));
    }
}

} // namespace
