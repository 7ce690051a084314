/*
 * Checks how the window shown before a level is left, either by closing it or by starting play.
 * Each way out is tried more than once in a row, and the recorded screen changes show that just
 * the first attempt counts.
 */
#include "LevelWindowsTest.h"
#include "ormelin/game/level/detail/GlobalLevel.h"
#include "ormelin/game/level/detail/MobileLevelDetailView.h"
#include "ormelin/map/MobileMapScreen.h"

using namespace ormelin;

namespace {

using LevelDetail = LevelWindowsTest;

TEST_F(LevelDetail, EveryCloseUnlocksTheMapAndOnlyTheFirstAfterARetryEntersItAgain)
{
    GlobalLevel::isRestart = true;
    // Member pointers let one body try both ways of closing. The restart flag is set once, before
    // the loop, so the first window asks for the map and the later two must leave the list at that
    // single entry.
    for (const auto close :
         {&MobileLevelDetailView::close, &MobileLevelDetailView::close, &MobileLevelDetailView::remoteClose}) {
        const auto window = MobileLevelDetailView::create(level);
        EXPECT_FALSE(MobileMapScreen::isEnable);
        (*window.*close)();
        (*window.*close)();
        driver.wait(0.5);
        EXPECT_TRUE(MobileMapScreen::isEnable);
        EXPECT_TRUE(driver.windows().empty());
        EXPECT_EQ(screens, std::vector<std::string>{"map"});
    }
}

TEST_F(LevelDetail, PlayNeedsALifeAndThenNothingStopsOrRepeatsIt)
{
    LocalData::initGlobal();
    UserDataController::getInstance().changeHeartsAmount(-5);
    const auto window = MobileLevelDetailView::create(level);
    driver.tapWhenReady("$play");
    closeLivesWindow();
    EXPECT_TRUE(screens.empty());

    // With one life back, the first tap on play wins: the second tap, the back button and close()
    // must neither add a screen nor start closing the window.
    UserDataController::getInstance().changeHeartsAmount(1);
    tapTwice("$play");
    pressBack();
    window->close();
    driver.wait(1);
    EXPECT_EQ(screens, std::vector<std::string>{"game"});
    EXPECT_FALSE(window->isClosing());
}

} // namespace
