/*
 * Plays the return from a level to the map and follows, by waiting set times, where the player's
 * picture and the camera stand and which level's window has been asked for. A test starts the game
 * with startAt(), and returnFrom() then changes the profile and the current level and enters the
 * map again on the same screen. The waits of a test add up, so changing one shifts the moments
 * checked after it.
 */
#include "MapFixture.h"
#include "ormelin/game/level/LevelController.h"
#include "ormelin/game/level/LevelsModel.h"
#include "ormelin/map/section/level/MobileLevelUserPicView.h"
#include "platform/gpu/Image.h"
#include "support/Present.h"

using namespace ormelin;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct Arrival : MapFixture {
    // Enters the map again as after a won level.
    void returnFrom(int level, int maxLevel)
    {
        UserDataModel& profile = UserDataController::profile();
        // Must come before the new maximum is set, or the step from the old one to the new, such
        // as 30 to 31, would be lost.
        profile.setPrevLevel(profile.maxLevel());
        profile.setMaxLevel(maxLevel);
        profile.wins = 1;
        LevelController& levels = LevelController::getInstance();
        levels.currentLevelID = std::to_string(level);
        levels.currLevelModel = levels.model->getLevelModelByID(levels.currentLevelID);

        MapController& controller = MapController::getInstance();
        controller.hide();
        controller.setData({});
        controller.init(nullptr, controller.screen);
    }

    static bool pictureIsAt(int level)
    {
        return (sections().userPic->image->position() - support::present(sections().placeOf(level))).length() < 0.01;
    }

    static bool cameraIsAt(int level)
    {
        // A level is centred when its place and the map's offset add up to 400: a place of 1000
        // takes an offset of -600.
        return std::abs(map().y() + support::present(sections().placeOf(level)).y - 400) < 0.01;
    }
};

TEST_F(Arrival, GlidesIntoTheNextSectionAndOpensItsFirstLevel)
{
    startAt(30);
    returnFrom(30, 31);
    // Counted from the return: still on 30 at 0.9, on the way at 2.0, arrived at 3.05, and 31
    // asked for by 3.25.
    driver.wait(0.9);
    EXPECT_TRUE(pictureIsAt(30) && cameraIsAt(30));
    driver.wait(1.1);
    EXPECT_FALSE(pictureIsAt(30) || pictureIsAt(31));
    driver.wait(1.05);
    EXPECT_TRUE(pictureIsAt(31) && cameraIsAt(31));
    EXPECT_THAT(opened, IsEmpty());
    driver.wait(0.2);
    EXPECT_THAT(opened, ElementsAre("31"));
}

TEST_F(Arrival, LeavesTheCameraWhereTheFingerTookTheMap)
{
    startAt(30);
    returnFrom(30, 31);
    driver.wait(0.3);
    for (int drags = 0; drags < 2; ++drags) {
        driver.drag({240, 700}, {240, 100});
    }
    ASSERT_TRUE(SectionController::getInstance().isLoadFromMap);
    const double left = map().y();
    driver.wait(3.1);
    EXPECT_TRUE(pictureIsAt(31));
    // Compared exactly, since the picture goes on alone and the map must not move at all.
    EXPECT_EQ(map().y(), left);
    EXPECT_THAT(opened, ElementsAre("31"));
}

TEST_F(Arrival, JumpsOverSeveralLevelsAndOpensNothing)
{
    startAt(32);
    returnFrom(32, 37);
    EXPECT_TRUE(cameraIsAt(32));
    driver.wait(4);
    EXPECT_TRUE(pictureIsAt(37) && cameraIsAt(37));
    EXPECT_THAT(opened, IsEmpty());
}

TEST_F(Arrival, MovesOnFromAReplayedLevelHoweverFarBelow)
{
    startAt(95);
    returnFrom(24, 95);
    driver.wait(1.3);
    EXPECT_TRUE(pictureIsAt(95));
    EXPECT_TRUE(Rect(0, 0, 480, 800).contains(boundsOf(25).center()));
    EXPECT_THAT(opened, ElementsAre("25"));
}

TEST_F(Arrival, EndsWithItsView)
{
    startAt(95);
    returnFrom(24, 95);
    driver.wait(0.5);
    MapController::getInstance().hide();
    driver.wait(4);
    EXPECT_THAT(opened, IsEmpty());
}

TEST_F(Arrival, StaysOnTheLastLevelOnceItIsWon)
{
    startAt(540);
    EXPECT_FALSE(sections().getButton(540)->hasArrow());
    // The first round raises the maximum from 540 to 541; in the second the previous and the new
    // maximum are both 541.
    for (int win = 0; win < 2; ++win) {
        returnFrom(540, 541);
        driver.wait(4);
        EXPECT_TRUE(pictureIsAt(540) && cameraIsAt(540));
        EXPECT_THAT(opened, IsEmpty());
    }
}

TEST_F(Arrival, FindsTheLastLevelAfterARestart)
{
    startAt(541);
    EXPECT_TRUE(pictureIsAt(540) && cameraIsAt(540));
    driver.tap("level_540");
    EXPECT_THAT(opened, ElementsAre("540"));
}

} // namespace
