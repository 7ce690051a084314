/*
 * Checks the map screen as a whole: which sections it builds, how it follows a finger and stops at
 * its edges, when it lets go of textures, how it is locked and what remains once another screen
 * takes over. Touches go through the game's engine, and positions are read back from the global
 * bounds. The controllers outlive the screen, so the last test can go on calling them after the
 * map has left.
 */
#include "MapFixture.h"
#include "ormelin/config/FeatureUtil.h"
#include "ormelin/gpu/GpuGlobal.h"
#include "ormelin/map/camera/MobileMapCamera.h"
#include "platform/gpu/Engine.h"
#include "velloqengine/core/MainScreenController.h"
#include "velloqengine/events/ScreenEvent.h"

using namespace ormelin;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct MapScreen : MapFixture {
    // Returns how far a level has moved on the screen beyond what the finger did, at the worst step.
    double dragWatching(int level, double step)
    {
        // Centres the ten steps on 400: with a step of 55 the finger goes from 125 to 675, with
        // -55 the other way.
        Point finger{240, 400 - 5 * step};
        double worst = 0;
        gpu::Engine::press(finger);
        for (int move = 0; move < 10; ++move) {
            const double before = boundsOf(level).y;
            finger.y += step;
            gpu::Engine::move(finger);
            driver.runFrames();
            // The share of the finger's step that the level took. From 0, stopped at an end, to 1,
            // followed in full, nothing is counted; 1.2 counts as 0.2 and -0.1 as 0.1, which for a
            // step of 55 are jumps of 11 and 5.5.
            const double followed = (boundsOf(level).y - before) / step;
            worst = std::max({worst, followed - 1, -followed});
        }
        gpu::Engine::release(finger);
        return worst * std::abs(step);
    }

    static void changeScreen(std::string_view id)
    {
        EventBroadcaster::broadcastEvent(ScreenEvent(ScreenEvent::CHANGE_SCREEN, id));
    }
};

TEST_F(MapScreen, OpensOnTheNewestLevelWithTheSectionsAroundIt)
{
    startAt(35);
    for (const int level : {20, 21, 50, 51}) {
        EXPECT_EQ(sections().getButton(level) != nullptr, level > 20 && level <= 50) << level;
    }
    EXPECT_TRUE(driver.hasButton("level_35"));
    EXPECT_NEAR(boundsOf(35).center().y, 400, 40);
    EXPECT_THAT(opened, IsEmpty());
}

TEST_F(MapScreen, TakesTheSectionOfTheHighestLevelWhenTheProfileNamesNone)
{
    startAt(35);
    // The 7 comes first, so a later case that merely kept the previous section would show up. No
    // value, 0 and 55 all fall back to 4, the section of level 35.
    const std::pair<Value, const char*> cases[] = {{Record{{"current_section_id", 7}}, "7"},
                                                   {Value(), "4"},
                                                   {Record{{"current_section_id", "0"}}, "4"},
                                                   {Record{{"current_section_id", "55"}}, "4"}};
    for (const auto& [data, expected] : cases) {
        MapController::getInstance().setData(data);
        EXPECT_EQ(MapController::getInstance().model->currentSectionID(), expected) << data;
    }
    EXPECT_EQ(States::getData(States::MAP_CURRENT_SECTION_ID), Value("4"));
}

TEST_F(MapScreen, DragsFromEndToEndWithoutAJump)
{
    startAt(275);
    // Each call moves the finger by 550, and a hundred of them reach the end, where the remaining
    // drags pull against the stop.
    for (int drags = 0; drags < 100; ++drags) {
        ASSERT_LT(dragWatching(275, -55), 0.01);
    }
    EXPECT_TRUE(sections().getButton(1));
    EXPECT_EQ(map().y(), 0);

    for (int drags = 0; drags < 100; ++drags) {
        ASSERT_LT(dragWatching(275, 55), 0.01);
    }
    EXPECT_NEAR(map().globalBounds().y, 0, 0.01);
    EXPECT_THAT(driver.texts(), Contains("Coming soon!"));
    EXPECT_THAT(opened, IsEmpty());
}

TEST_F(MapScreen, StopsAtItsSides)
{
    startAt(35);
    driver.drag({10, 400}, {470, 400});
    EXPECT_EQ(map().x(), 0);
    driver.drag({470, 400}, {10, 400});
    EXPECT_NEAR(map().globalBounds().right(), 480, 0.01);
}

TEST_F(MapScreen, ReleasesTheTexturesOfWhatIsFarAwayAndDrawsThemAgain)
{
    startAt(275);
    // Weak, so that the test does not itself keep the texture alive.
    const std::weak_ptr<gpu::Texture> texture = sections().getButton(275)->button->upTexture();
    SectionController::getInstance().moveToSection(3);
    driver.runFrames();
    EXPECT_TRUE(texture.expired());
    EXPECT_THAT(driver.texts(), Contains("3"));

    // A few buttons a frame.
    sections().moveCameraTo(275);
    driver.runFrames(3);
    EXPECT_THAT(driver.texts(), Contains("275"));
}

TEST_F(MapScreen, TakesNoTouchesWhileLockedAndOneUnlockIsEnough)
{
    startAt(35);
    // Locking is a flag and not a count: one enable() undoes both calls.
    MobileMapScreen::disable();
    MobileMapScreen::disable();
    driver.tap(boundsOf(35).center());
    EXPECT_THAT(opened, IsEmpty());
    EXPECT_FALSE(driver.hasButton("settings"));

    MobileMapScreen::enable();
    EXPECT_TRUE(driver.hasButton("settings"));
    driver.tap("level_35");
    EXPECT_THAT(opened, ElementsAre("35"));
}

TEST_F(MapScreen, LeavesNothingBehindAndIsNotRebuiltOverAnotherScreen)
{
    // Ends its transitions at once, so that the change of screen waits for nothing on its side.
    struct Elsewhere : AbstractScreen, IMainScreen {
        Elsewhere() : AbstractScreen("elsewhere") {}
        void init(const ContainerPtr&, const std::shared_ptr<AbstractScreen>&) override {}
        void show(const ContainerPtr&) override { transitionInComplete(); }
        void hide() override { transitionOutComplete(); }
        void destroy() override {}
    };
    FeatureUtil::setData({Record{{"name", "crosspromotion"}, {"status", "on"}}});
    startAt(35);
    EXPECT_TRUE(driver.hasButton("cross_promotion"));
    const auto elsewhere = std::make_shared<Elsewhere>();
    MainScreenController::getInstance().addScreen(elsewhere, *elsewhere);
    const std::weak_ptr<gpu::Sprite> sprite = MapController::getInstance().screen->sprite;
    // The map is left with a camera move and a reset just asked for, so that neither may hold on
    // to it or bring it back.
    MapController::getInstance().screen->camera->refreshPosition({0, 0}, true);

    MapController::getInstance().reset();
    changeScreen("elsewhere");
    driver.wait(0.5);
    MobileMapScreen::disable();
    // Calls that come after the map has gone must not build it again, though the controllers still
    // take them.
    MapController::getInstance().reset();
    SectionController::getInstance().moveToSection(3);
    driver.wait(0.5);

    EXPECT_TRUE(sprite.expired());
    EXPECT_EQ(GpuGlobal::CONTAINER->numChildren(), 0);
    EXPECT_FALSE(SectionController::getInstance().view);
    EXPECT_FALSE(MobileMapScreen::isEnable);
}

} // namespace
