/*
 * Checks the level buttons of the running map: what they show, how their textures are held, which
 * level a touch opens and where they stand at rest. Stars are stored before startAt() starts the
 * game, buttons are then fetched from the sections by level number, and a window asked for shows
 * up in opened. A locked level can have a button too, but it has no look.
 */
#include "MapFixture.h"
#include "ormelin/game/level/LevelController.h"
#include "ormelin/util/StageUtil.h"

using namespace ormelin;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using LevelButton = MapFixture;

TEST_F(LevelButton, ShowsStarsGoldAndBoss)
{
    // Three stars make a button gold only below the newest level: 8, 10 and 13 are gold, while 21,
    // the newest here, is not. The boss mark does not depend on stars: 10 has three and 20 has
    // one.
    const struct {
        int level;
        int stars;
        bool isGold;
        bool isBoss;
    } cases[] = {{10, 3, true, true}, {11, 0, false, false}, {12, 2, false, false}, {20, 1, false, true},
                 {8, 3, true, false}, {13, 3, true, false},  {21, 3, false, false}};
    for (const auto& each : cases) {
        store(States::key(States::LEVEL_STARS, std::to_string(each.level)), each.stars);
    }
    startAt(21);
    // The start builds the sections around the newest level, so this move makes sure that the
    // lowest levels of the table have buttons too.
    SectionController::getInstance().moveToSection(1);

    for (const auto& each : cases) {
        SCOPED_TRACE(each.level);
        const auto button = sections().getButton(each.level);
        ASSERT_TRUE(button->look());
        EXPECT_EQ(button->look()->stars, each.stars);
        EXPECT_EQ(button->look()->isGold, each.isGold);
        EXPECT_EQ(button->look()->isBoss, each.isBoss);
        EXPECT_EQ(button->hasArrow(), each.level == 21);
    }
    EXPECT_FALSE(sections().getButton(22)->look());
}

struct DrawnLevelButton : MapFixture {
    DrawnLevelButton() : MapFixture(withPixels()) {}
};

// A button drawn beyond the view waits with its looks packed, and keeps its number for those who read the screen; one
// in view has them spelled out for the frame that shows it.
TEST_F(DrawnLevelButton, BeyondTheViewItsLooksWaitPacked)
{
    startAt(21);
    driver.wait(2);
    const auto looksOf = [](int level) { return sections().getButton(level)->button->upTexture(); };
    const auto inView = looksOf(21);
    ASSERT_NE(inView->bitmap(), nullptr);
    // The size with four bytes for each pixel, against which the other looks are measured.
    const size_t bytes = size_t(inView->bitmap()->width()) * inView->bitmap()->height() * sizeof(uint32_t);

    EXPECT_EQ(inView->heldBytes(), bytes);

    // Those that came into view on the way to level 21 have theirs spelled out.
    const Rect screen{0, 0, double(StageUtil::STAGE_WIDTH), double(StageUtil::STAGE_HEIGHT)};
    int packed = 0;
    for (int level = 1; level <= 40; ++level) {
        const auto button = sections().getButton(level);
        if (!button || !button->look() || !button->isDrawn()) {
            continue;
        }
        const auto looks = looksOf(level);
        // Below half the full size a look counts as packed, and its button must then lie wholly
        // outside the screen.
        if (looks->heldBytes() < bytes / 2) {
            ++packed;
            EXPECT_TRUE(button->button->globalBounds().intersected(screen).isEmpty()) << level;
            EXPECT_THAT(looks->texts(), Contains(testing::Field(&DrawnText::text, std::to_string(level)))) << level;
        }
    }
    // Without this, a loop that met no packed look would pass.
    EXPECT_GT(packed, 2);
}

TEST_F(LevelButton, LeadsABeginnerToTheNewestLevel)
{
    startAt(5);
    // With 5 as the newest level a tap on 4 leads to 5; the next test shows that with 6 a lower
    // button opens its own level.
    driver.tap("level_4");
    EXPECT_THAT(opened, ElementsAre("5"));
}

TEST_F(LevelButton, OpensItsOwnLevelUnlessLockedOrDragged)
{
    startAt(6);
    driver.forgetSounds();
    driver.tap(boundsOf(7).center());
    const Point start = boundsOf(5).center();
    driver.drag(start, start + Point{0, 200});
    EXPECT_THAT(opened, IsEmpty());
    EXPECT_THAT(driver.sounds(), IsEmpty());

    driver.wait(0.2);
    // The drag may have moved the map, so the place is read again. A slip of 30 still counts as a
    // tap, where 200 was a drag.
    const Point shaky = boundsOf(5).center();
    driver.drag(shaky, shaky + Point{0, -30});
    EXPECT_THAT(opened, ElementsAre("5"));
    EXPECT_THAT(driver.sounds(), Contains("sClick"));

    // Nor while a level's window is open, as when the player's picture arrives under one.
    ASSERT_TRUE(driver.waitUntil([] { return LevelController::getInstance().detail != nullptr; }));
    driver.forgetSounds();
    // Called directly, so that the refusal is the button's own and not that of a window lying over
    // it.
    sections().getButton(6)->onClick();
    EXPECT_THAT(opened, ElementsAre("5"));
    EXPECT_THAT(driver.sounds(), IsEmpty());
}

// Where the camera stops beside the newest level, the left edge of the screen runs between buttons.
struct LevelButtonAtRest : MapFixture, testing::WithParamInterface<int> {};

TEST_P(LevelButtonAtRest, NoneIsCutByTheLeftEdgeOfTheScreen)
{
    const int newest = GetParam();
    startAt(newest);
    const Rect screen{0, 0, 480, 800};
    for (int level = newest - 10; level <= newest + 10; ++level) {
        if (!sections().getButton(level)) {
            continue;
        }
        const Rect bounds = boundsOf(level);
        const bool isInView = bounds.bottom() > screen.y && bounds.y < screen.bottom();
        // Cut means reaching more than 1 past the edge on both sides: a button from -30 to 50
        // fails, one from -0.5 to 79 does not.
        EXPECT_FALSE(isInView && bounds.x < -1 && bounds.right() > 1) << level << " at " << bounds.x;
    }
    const Rect own = boundsOf(newest);
    EXPECT_TRUE(own.x >= -1 && own.right() <= screen.right() + 1) << own.x;
}

INSTANTIATE_TEST_SUITE_P(Newest, LevelButtonAtRest, testing::Values(17, 27, 32, 55));

} // namespace
