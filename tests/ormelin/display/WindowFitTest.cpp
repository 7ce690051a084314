/*
 * Checks where a tall window lands on two stage sizes. Each fixture hands its size to the host,
 * openPrize starts the game and waits for the prize window, and the tests compare that window's
 * bounds with the top bar and the stage. On 768x1024 it has to fit below the bar, on 480x800 it
 * keeps its place and width.
 */
#include "ormelin/gpu/GpuGlobal.h"
#include "ormelin/ui/UserInterfaceController.h"
#include "ormelin/util/StageUtil.h"
#include "platform/gpu/Sprite.h"
#include "platform/storage/Store.h"
#include "support/HostTest.h"

using namespace ormelin;

namespace {

// Today's prize, one of the tallest windows, over the map and below the top bar.
struct TallWindow : support::HostTest {
    explicit TallWindow(platform::StageSize size) : HostTest(sized(size)) {}

    static platform::HeadlessOptions sized(platform::StageSize size)
    {
        platform::HeadlessOptions options = withoutPixels();
        options.size = size;
        return options;
    }

    Rect openPrize()
    {
        Store::open("ormelin_000")->set("ormelin_user_data_max_level", 24);
        driver.start();
        EXPECT_TRUE(
            driver.waitUntil([this] { return std::ranges::count(driver.windows(), "DailyRewardView") > 0; }, 50));
        driver.wait(2);
        const auto window = GpuGlobal::FRONT->getChildByName("DailyRewardView");
        // If the window is missing, the wait above has already failed the test, and the empty
        // rectangle avoids reading through null.
        return window ? window->globalBounds() : Rect{};
    }

    static int bar() { return UserInterfaceController::getInstance().barHeight(); }
};

struct ShortScreen : TallWindow {
    ShortScreen() : TallWindow({768, 1024}) {}
};

struct TallScreen : TallWindow {
    TallScreen() : TallWindow({480, 800}) {}
};

TEST_F(ShortScreen, ATallWindowShrinksBelowTheTopBarAndStaysCentred)
{
    const Rect window = openPrize();
    // With a bar of height 0 the next check would also hold for a window that ignores the bar.
    ASSERT_GT(bar(), 0);
    EXPECT_GE(window.y, bar());
    EXPECT_LE(window.bottom(), StageUtil::STAGE_HEIGHT + 1);
    EXPECT_NEAR(window.center().x, StageUtil::STAGE_WIDTH / 2.0, 1);
}

// The places that touches and scripts rely on do not move where there is room.
TEST_F(TallScreen, AWindowThatClearsTheTopBarKeepsItsPlaceAndSize)
{
    const Rect window = openPrize();
    EXPECT_GT(window.y, bar());
    EXPECT_NEAR(window.center().y, StageUtil::STAGE_HEIGHT / 2.0, 1);
    // The window is 440 wide on a stage of 480, and the factor carries that over to the actual
    // stage width.
    EXPECT_NEAR(window.width, 440 * StageUtil::STAGE_WIDTH / 480.0, 2);
}

} // namespace
