#include "ormelin/game/tutorial/level/LessonMascot.h"

#include "platform/core/BackgroundWork.h"
#include "platform/core/Bitmap.h"
#include "platform/gpu/MovieClip.h"
#include "platform/gpu/Texture.h"
#include "platform/vector/Clip.h"
#include "platform/vector/svg/Leaf.h"
#include "support/HostTest.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace ormelin {
namespace {

using Frames = std::vector<std::vector<uint32_t>>;

// The frames that a panel of the step shows, as pixels and sizes.
Frames shownFrames(int step, double scale)
{
    const auto art = vec::Clip::create(LessonMascot::ART);
    const auto mascot = LessonMascot::create(*art, step, scale, 30);
    EXPECT_EQ(art->findClip("$mico"), nullptr) << "the poses stay in the panel's art";
    Frames frames;
    for (const auto& texture : mascot->frames()) {
        const Bitmap& bitmap = *texture->bitmap();
        auto& pixels = frames.emplace_back(bitmap.pixels(), bitmap.pixels() + size_t(bitmap.width()) * bitmap.height());
        pixels.push_back(bitmap.width());
    }
    return frames;
}

// The mascot's frames take longer to draw than a frame's time. Drawn ahead for the step and the scale of the panel,
// they are what it shows, with the pixels of frames drawn at once; drawn for another, they are not shown in its place.
TEST(LessonMascot, APanelTakesTheFramesDrawnAheadForItsStepAndScale)
{
    Bitmap::setDrawsPixels(true);
    const struct {
        int aheadStep;
        double aheadScale;
        int step;
        double scale;
    } cases[] = {
        {0, 1.24, 0, 1.24},
        {1, 1.3, 2, 1.3},
        {2, 1.4, 2, 1.5},
    };
    for (const auto& [aheadStep, aheadScale, step, scale] : cases) {
        const size_t unshownBytes = vec::Leaf::drawnAheadBytes();
        LessonMascot::drawAhead(aheadStep, aheadScale);
        platform::BackgroundWork::waitForAll();
        ASSERT_GT(vec::Leaf::drawnAheadBytes(), unshownBytes) << aheadStep;

        const Frames shown = shownFrames(step, scale);
        const bool isTaken = aheadStep == step && aheadScale == scale;
        EXPECT_EQ(vec::Leaf::drawnAheadBytes() == unshownBytes, isTaken) << aheadStep << " for " << step;
        EXPECT_EQ(shown.size(), 3u);

        vec::Leaf::forgetDrawnAhead();
        EXPECT_TRUE(shown == shownFrames(step, scale)) << aheadStep << " for " << step;
    }
}

struct FirstLessonTest : support::HostTest {
    FirstLessonTest() : HostTest(withPixels()) {}
};

// A new player starts in the first level and its lesson, whose panel comes up in the frame after the level's build:
// the mascot's frames are drawn ahead on the way there, and that frame takes them.
TEST_F(FirstLessonTest, TheFirstPanelTakesTheMascotDrawnOnTheWay)
{
    driver.start();
    const auto isShown = [&] { return std::ranges::count(driver.windows(), "LessonPanelView") > 0; };
    size_t unshownBytes = 0;
    int frame = 0;
    for (; frame < 600 && !isShown(); ++frame) {
        unshownBytes = vec::Leaf::drawnAheadBytes();
        driver.runFrames();
    }
    ASSERT_TRUE(isShown());
    EXPECT_LT(vec::Leaf::drawnAheadBytes(), unshownBytes);
}

} // namespace
} // namespace ormelin
