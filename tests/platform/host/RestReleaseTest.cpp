#include "platform/host/RestRelease.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

constexpr int64_t WAIT = 100'000;
constexpr int WAITS_TO_STILL = int(RestRelease::STILL_MICROS / WAIT);

// Runs frames that each wait, and gives after which of them the pages were handed back, counted from 1.
std::vector<int> releasesOver(RestRelease& release, int frames, int64_t wait = WAIT)
{
    std::vector<int> released;
    for (int frame = 1; frame <= frames; ++frame) {
        if (release.afterFrame(false, wait)) {
            released.push_back(frame);
        }
    }
    return released;
}

TEST(RestReleaseTest, HandsPagesBackOnceAStillScreenHasRestedASecond)
{
    RestRelease release;
    EXPECT_EQ(releasesOver(release, 3 * WAITS_TO_STILL), std::vector<int>{WAITS_TO_STILL});

    // What moves and comes to rest again may have left more behind.
    EXPECT_FALSE(release.afterFrame(true, 0));
    EXPECT_EQ(releasesOver(release, 2 * WAITS_TO_STILL), std::vector<int>{WAITS_TO_STILL});
}

TEST(RestReleaseTest, NeverHandsPagesBackWhileFramesRunAtTheFrameRate)
{
    RestRelease release;
    for (int frame = 0; frame < 10 * WAITS_TO_STILL; ++frame) {
        // Frames that run at once without showing anything, such as those under a window that hides what moves,
        // break the still stretch as much as those that show something.
        EXPECT_FALSE(release.afterFrame(frame % 2 == 0, 0));
        EXPECT_FALSE(release.afterFrame(false, WAIT));
        EXPECT_FALSE(release.afterFrame(false, 0));
    }
    EXPECT_EQ(releasesOver(release, WAITS_TO_STILL), std::vector<int>{WAITS_TO_STILL});
}

} // namespace
