/*
 * Checks where moss, rain, hats and rockets may strike, on boards drawn as text with a slash
 * between rows. Searches that pick at random are run many times and their hits marked in the
 * drawing, so one comparison shows both cells wrongly left out and cells wrongly chosen. Where a
 * single candidate remains, one call is enough.
 */
#include "DrawnBoard.h"
#include "ormelin/game/level/mechanics/LevelFireworksUtil.h"
#include "ormelin/game/level/mechanics/LevelHatHelper.h"
#include "ormelin/game/level/mechanics/LevelMossUtil.h"
#include "ormelin/game/level/mechanics/LevelRainHelper.h"

#include <gtest/gtest.h>

namespace ormelin {
namespace {

// The drawing, with a "+" on every cell that a random search comes up with.
template <class Search>
std::string reach(std::string drawing, Search search)
{
    const DrawnBoard drawn(drawing);
    for (int count = 0; count < 500; ++count) {
        if (const std::optional<Cell> cell = search(drawn.board())) {
            // A row takes its width plus one character for the slash: on a board 7 wide, column 3
            // of row 2 is at 2 * 8 + 3 = 19.
            drawing.at(cell->y * (drawn.level.col + 1) + cell->x) = '+';
        }
    }
    return drawing;
}

TEST(Moss, GrowsAgainBesideAWordButNotAtItsEnds)
{
    EXPECT_EQ(reach("......./..~..../..CAT../....-../......./.......", LevelMossUtil::findCell),
              "......./..~++../..CAT../..++-../......./.......");
}

TEST(Moss, SettlesForLessOnACrowdedBoard)
{
    // Two open sides, then any free cell, then none.
    EXPECT_EQ(reach("CAT/.../.../...", LevelMossUtil::findCell), "CAT/.+./.../...");
    EXPECT_EQ(reach("CAT/.-./.../...", LevelMossUtil::findCell), "CAT/+-+/.../...");
    // The cells at the ends of the word are the only free ones here, so they are taken, though a
    // roomier board leaves them out.
    EXPECT_EQ(reach(".CAT.-~", LevelMossUtil::findCell), "+CAT+-~");
    EXPECT_EQ(reach("#.", LevelMossUtil::findCell), "#+");
    EXPECT_EQ(reach("CAT-~", LevelMossUtil::findCell), "CAT-~");
}

TEST(Rain, KeepsClearOfLettersObstaclesGapsAndTheStart)
{
    // The moss keeps all its neighbours dry, corners included. A letter does so only along its
    // sides: the first and third cells of the middle row touch the A at a corner and may still be
    // hit.
    EXPECT_EQ(reach(".A...../.....~./#*-....", LevelRainHelper::getValidPoint), ".A.+.../+.++.~./#*-+...");
    EXPECT_EQ(reach("^.!", LevelRainHelper::getValidPoint), "^.!");
}

TEST(Hats, FallToTheFirstBoxOrHole)
{
    // The row is the one above the first box, or above the first hole. Gaps, letters and other
    // hats on the way do not stop the fall, and a column with neither box nor hole leaves the hat
    // at row 0.
    const struct {
        std::string_view column;
        int row;
        bool isInHole;
    } cases[] = {
        {"^/#/_", 0, false},    {"^/././#/./#/_", 2, false}, {"^/-/^/A/#", 3, false},
        {"^/./A/_/#", 2, true}, {"^/./A/.", 0, false},
    };
    for (const auto& [column, row, isInHole] : cases) {
        const auto landing = LevelHatHelper::findLanding(DrawnBoard(column).board(), {0, 0});
        EXPECT_EQ(landing.row, row) << column;
        EXPECT_EQ(landing.isInHole, isInHole) << column;
    }
}

TEST(Rockets, AimAtMossOnlyWhereThatIsTheFirstGoal)
{
    DrawnBoard drawn("!~~~#");
    EXPECT_FALSE(LevelFireworksUtil::aimsAtMoss(drawn.level));
    drawn.level.vGoals.front().type = LevelGoalType::MOSS;
    EXPECT_TRUE(LevelFireworksUtil::aimsAtMoss(drawn.level));

    const Obstacles& obstacles = drawn.level.vObstacleModel;
    obstacles[1]->destroyed = true;
    obstacles[2]->isGonnaBeDestroyed = true;
    // One candidate is left, so the random pick is certain. The obstacle at index 0 was not
    // touched and must still not be picked.
    EXPECT_EQ(LevelFireworksUtil::getRandomObstacle(obstacles), obstacles[3]);
    obstacles[3]->destroyed = true;
    EXPECT_FALSE(LevelFireworksUtil::getRandomObstacle(obstacles));
    // The aim depends on the first goal and not on whether there is moss left to hit.
    EXPECT_TRUE(LevelFireworksUtil::aimsAtMoss(drawn.level));
}

TEST(Rockets, SpareBoxesThatAreFallingOrTaken)
{
    const DrawnBoard drawn("###A^");
    drawn.tiles[0]->isFalling = true;
    drawn.tiles[1]->isGonnaBeDestroyed = true;
    EXPECT_EQ(LevelFireworksUtil::getRandomBox(drawn.board()), drawn.tiles[2].get());
    drawn.tiles[2]->isGonnaBeDestroyed = true;
    EXPECT_FALSE(LevelFireworksUtil::getRandomBox(drawn.board()));
}

} // namespace
} // namespace ormelin
