// The rules that need the real game around them.

#include "PlayTest.h"
#include "ormelin/data/Screen.h"
#include "ormelin/game/booster/behaviour/ExtraFireworksBooster.h"
#include "ormelin/game/level/mechanics/LevelRainHelper.h"
#include "ormelin/game/level/view/MobileLevelGridView.h"
#include "ormelin/map/MobileMapScreen.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/Sprite.h"
#include "support/ReportedErrors.h"
#include "velloqengine/core/ScreenManager.h"

#include <gmock/gmock.h>

using namespace ormelin;

namespace {

// A bare "layout" member without enclosing braces, so it can be handed to play() alone or joined
// to other members with fmt. Because play() merges by key, it replaces the default three by three
// layout with this six by six one.
constexpr std::string_view OPEN_BOARD = R"("layout": [[0, 0, 0, 0, 0, 0], [0, 0, 0, 0, 0, 0], [0, 0, "s", 0, 0, 0],
    [0, 0, 0, 0, 0, 0], [0, 0, 0, 0, 0, 0], [0, 0, 0, 0, 0, 0]])";

using Rules = PlayTest;

TEST_F(Rules, EachKindOfRainDropsItsOwnTile)
{
    play(fmt::format(R"("bomb_timer": 4, {})", OPEN_BOARD));
    struct Case {
        const char* kind;
        bool isIlusion;
        bool isBomb;
        bool isBox;
    };
    // Each row gives a rain code and the marks its tile must carry. "m" sets two marks at once.
    // "n" alone makes a bomb, while "n5" makes a tile with none of the three marks, so the code
    // cannot be judged by its first letter alone.
    const Case cases[] = {{"i", true, false, false},
                          {"n", false, true, false},
                          {"m", true, true, false},
                          {"b", false, false, true},
                          {"n5", false, false, false}};
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.kind);
        level().rainType = expected.kind;
        ASSERT_EQ(LevelRainHelper::doRainPieces(1, levels.view->vPiecesGrid, level()), 1);
        // The returned count of 1 makes back() the tile just dropped, not one left by the previous
        // case. Holding the pointer keeps this tile in view through the wait.
        const PiecePtr tile = levels.view->vPiecesGrid.back();
        EXPECT_TRUE(tile->isFalling);
        driver.wait(1.5);
        EXPECT_FALSE(tile->isFalling);
        EXPECT_FALSE(tile->isPlaced());
        EXPECT_EQ(tile->isIlusion, expected.isIlusion);
        EXPECT_EQ(tile->isBomb(), expected.isBomb);
        EXPECT_EQ(tile->isBox, expected.isBox);
    }
}

TEST_F(Rules, RainedRocketsFallOntoTheirCellsInTurn)
{
    play(OPEN_BOARD);
    // The owner and the counter are declared ahead of the loop because the callbacks run during
    // the later waits and write to the counter by reference.
    const Owner owner;
    int landed = 0;
    for (int index = 0; index < 2; ++index) {
        ExtraFireworksBooster::createFirework(true, index, {&owner, [&landed] { ++landed; }});
    }
    const Obstacles& rockets = level().vObstacleModel;
    ASSERT_EQ(rockets.size(), 2U);
    const auto place = [this](const ObstaclePtr& rocket) { return levels.view->grid->positionOf(rocket->grid); };
    for (const ObstaclePtr& rocket : rockets) {
        ASSERT_TRUE(rocket->other);
        EXPECT_EQ(rocket->other->alpha(), 0);
        // Before its fall a rocket is invisible and hangs one rocket height above its cell.
        EXPECT_NEAR(rocket->other->y(), place(rocket).y - rocket->other->height(), 1);
    }

    // Each falls for a second, the second a tenth of a second after the first.
    driver.wait(1.45);
    // Only the first callback has run at 1.45 seconds, and the second must follow by 1.55. A
    // change to the start delay, the fall time or the gap between rockets can push a landing out
    // of this narrow window.
    EXPECT_EQ(landed, 1);
    EXPECT_EQ(rockets.front()->other->alpha(), 1);
    EXPECT_LT(rockets.back()->other->alpha(), 1);
    driver.wait(0.1);
    EXPECT_EQ(landed, 2);
    for (const ObstaclePtr& rocket : rockets) {
        EXPECT_EQ(rocket->other->alpha(), 1);
        EXPECT_NEAR(rocket->other->x(), place(rocket).x, 1);
        EXPECT_NEAR(rocket->other->y(), place(rocket).y, 1);
    }
}

TEST_F(Rules, ANinjaLetterGlidesToItsNewCell)
{
    play(fmt::format(R"("ninja": 1, {})", OPEN_BOARD));
    ASSERT_EQ(levels.view->vPiecesGrid.size(), 1U);
    const PiecePtr ninja = levels.view->vPiecesGrid.front();
    const Cell before = ninja->grid;

    driver.tapWhenReady("change");
    driver.wait(3);
    EXPECT_NE(ninja->grid, before);
    // The target is worked out from the cell the tile now holds, so the test doesn't depend on
    // which cell was chosen, just that the cell changed and the picture followed it.
    const Point place = levels.view->grid->positionOf(ninja->grid);
    EXPECT_NEAR(ninja->piece->x(), place.x, 1);
    EXPECT_NEAR(ninja->piece->y(), place.y, 1);
}

TEST_F(Rules, ABadLevelFileIsReportedByNameAndCostsNoLife)
{
    // Stored before the map starts, this level has an id and a one-row layout but no goals, moves
    // or star points.
    ResourceManager::getInstance().store("level_024", parseJson(R"({"id": "24", "layout": [["s", 0]]})"));
    startOnMap();
    const support::ReportedErrors errors;
    driver.tapWhenReady("level_24", 20);
    driver.wait(2);
    // Exactly one report is allowed, so an error reported twice fails as surely as one that
    // doesn't name the file.
    EXPECT_THAT(errors.messages, testing::ElementsAre(testing::HasSubstr("level_024.json")));
    EXPECT_EQ(UserDataController::profile().hearts.amount, 5);
    EXPECT_FALSE(levels.detail);

    // The player is told, and the map goes on working.
    driver.tapWhenReady("$cancel");
    driver.tapWhenReady("level_23");
    EXPECT_TRUE(driver.waitUntil([this] { return driver.hasButton("$play"); }));
}

TEST_F(Rules, ANewPlayerWhoseFirstLevelCannotBeReadIsLeftOnTheMap)
{
    // An empty record stands for a first level that can't be read. The game is then started
    // directly, without the progress and coins that startOnMap() would save first.
    ResourceManager::getInstance().store("level_001", Record{});
    const support::ReportedErrors errors;
    driver.start();
    driver.tapWhenReady("$cancel", 30);
    driver.wait(1);
    EXPECT_THAT(errors.messages, testing::ElementsAre(testing::HasSubstr("level_001.json")));
    EXPECT_EQ(ScreenManager::getInstance().getCurrentScreenId(), Screen::MAP);
    EXPECT_TRUE(MobileMapScreen::isEnable);
}

} // namespace
