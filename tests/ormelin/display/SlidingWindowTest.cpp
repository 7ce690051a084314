#include "ormelin/gpu/GpuGlobal.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/Sprite.h"
#include "platform/storage/Store.h"
#include "support/HostTest.h"

using namespace ormelin;

namespace {

// Today's prize, whose art is drawn over several frames on a large screen.
struct SlidingWindowTest : support::HostTest {
    SlidingWindowTest() : HostTest(large()) {}

    static platform::HeadlessOptions large()
    {
        platform::HeadlessOptions options = withPixels();
        options.size = platform::StageSize{1080, 1920};
        return options;
    }

    // Whether every image of the window shows its pixels.
    static bool isWhole(const gpu::Sprite& window)
    {
        for (int child = 0; child < window.numChildren(); ++child) {
            const auto* image = dynamic_cast<const gpu::Image*>(window.getChildAt(child).get());
            if (image && image->texture()->isDisposed()) {
                return false;
            }
        }
        return true;
    }
};

// A window that showed before its art was whole would flash empty, or slide in with a hole in it.
TEST_F(SlidingWindowTest, AWindowStaysOutOfSightUntilItsArtIsWhole)
{
    Store::open("ormelin_000")->set("ormelin_user_data_max_level", 24);
    driver.start();
    ASSERT_TRUE(
        driver.waitUntil([] { return GpuGlobal::FRONT && GpuGlobal::FRONT->getChildByName("DailyRewardView"); }, 50));
    const auto window = std::dynamic_pointer_cast<gpu::Sprite>(GpuGlobal::FRONT->getChildByName("DailyRewardView"));
    ASSERT_NE(window, nullptr);

    int hiddenFrames = 0;
    for (; !window->visible() && hiddenFrames < 100; ++hiddenFrames) {
        EXPECT_FALSE(isWhole(*window));
        driver.runFrames();
    }
    EXPECT_GT(hiddenFrames, 1);
    EXPECT_TRUE(window->visible());
    EXPECT_TRUE(isWhole(*window));
    EXPECT_TRUE(std::ranges::count(driver.windows(), "DailyRewardView"));
}

} // namespace
