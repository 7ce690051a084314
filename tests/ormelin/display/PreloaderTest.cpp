#include "ormelin/display/loading/GameLoaderView.h"
#include "ormelin/display/loading/LoadingBackdrop.h"
#include "ormelin/util/StageUtil.h"
#include "platform/storage/Store.h"
#include "platform/vector/svg/Leaf.h"
#include "support/HostTest.h"

using namespace platform;

namespace {

struct PreloaderTest : support::HostTest {
    PreloaderTest() : HostTest(withPixels()) {}

    static bool isShown(std::string_view name)
    {
        const auto view = findOnStage(name);
        return view && view->visible();
    }
};

// The loading screen waits for its art while that is drawn ahead on another thread; meanwhile the maker's logo stays,
// so that no frame shows neither, and it goes once the loading screen covers it.
TEST_F(PreloaderTest, TheMakersLogoStaysUntilTheLoadingScreenCoversIt)
{
    Store::open("ormelin_000")->set("ormelin_user_data_max_level", 24);
    driver.start();
    int frame = 0;
    for (; frame < 600 && !isShown("PreloaderView"); ++frame) {
        ASSERT_TRUE(isShown("VelloqLogoView")) << frame;
        driver.runFrames();
    }
    ASSERT_TRUE(isShown("PreloaderView"));
    EXPECT_FALSE(isShown("VelloqLogoView"));
}

// The loading screen's looks, one of which shows each time, are drawn ahead for the screens from which it comes, and
// let go of once it has gone: the map and the level do not hold all six, nor the picture that they lie on, which is
// decoded again first.
TEST_F(PreloaderTest, TheLoadingScreensLooksGoWithTheLoadingScreen)
{
    using ormelin::LoadingBackdrop;
    Store::open("ormelin_000")->set("ormelin_user_data_max_level", 24);
    driver.start();
    driver.tapWhenReady("$button");
    driver.wait(4);
    const size_t onTheMap = vec::Leaf::drawnAheadBytes();
    EXPECT_FALSE(LoadingBackdrop::isReady());

    ormelin::GameLoaderView::drawAhead();
    // A frame for the picture, and one for the looks drawn on it.
    driver.runFrames(2);
    EXPECT_TRUE(LoadingBackdrop::isReady());
    const size_t withTheLooks = vec::Leaf::drawnAheadBytes();
    // Six looks, each held packed in some tens of kilobytes.
    EXPECT_GT(withTheLooks, onTheMap + size_t{6} * 32 * 1024);

    const auto loading = ormelin::GameLoaderView::create(*ormelin::StageUtil::STAGE);
    driver.runFrames();
    EXPECT_EQ(vec::Leaf::drawnAheadBytes(), withTheLooks);
    loading->destroy();
    driver.wait(5);
    EXPECT_EQ(vec::Leaf::drawnAheadBytes(), onTheMap);
    EXPECT_FALSE(LoadingBackdrop::isReady());
}

} // namespace
