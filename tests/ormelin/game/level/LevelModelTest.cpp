/*
 * Checks how a level file turns into a playable model, how play changes that model, and what a
 * retry or a second listing must leave alone. Many tests write a few JSON fields, let read parse
 * them and look at the result; the list tests go through LevelsModel, which hands out shared
 * levels by id. The language, the current level id and the stored data are global, so the tests
 * that depend on them set them before they load.
 */
#include "DrawnBoard.h"
#include "ormelin/game/level/LevelController.h"
#include "ormelin/game/level/LevelsModel.h"
#include "ormelin/language/LanguageData.h"
#include "support/DataFolder.h"
#include "velloqengine/data/SharedObjectPersist.h"

#include <gmock/gmock.h>

namespace ormelin {
namespace {

using testing::ElementsAre;

// Fields that the caller leaves out still get usable values: an empty object yields a level whose
// first star stands at 9000.
LevelModel read(std::string_view fields)
{
    LevelModel level;
    level.deserializeDetails(levelFile(fields));
    return level;
}

// Entries follow each other without a separator, as type and then level, so a moss of two layers
// reads "remove2" and an empty string means no obstacles.
std::string obstaclesOf(const LevelModel& level)
{
    std::string list;
    for (const auto& obstacle : level.vObstacleModel) {
        list += fmt::format("{}{}{}", obstacle->type, obstacle->level, obstacle->destroyed ? " destroyed" : "");
    }
    return list;
}

TEST(LevelFile, ReadsCellCodes)
{
    // The code kept for a cell can differ from the one written: "b|f" keeps just "b" but still
    // makes a firework, and the unknown "q|z" becomes the empty cell "0". A missing obstacle level
    // counts as 1, except for "b|r", where it is 0.
    const struct {
        std::string_view written, code, obstacle;
    } cases[] = {
        {"l1axn5", "l1axn5", ""},      {"f", "f", "fireworks1"},   {"r", "r", "remove1"},
        {"t", "t", "remove1"},         {"r|3", "r|3", "remove3"},  {"b|r", "b|r", "remove0"},
        {"b|f", "b", "fireworks1"},    {"A|f", "A", "fireworks1"}, {"A|r|1", "A|r|1", "remove1"},
        {"i|r|4", "i|r|4", "remove4"}, {"q|z", "0", ""},           {"", "0", ""},
    };
    for (const auto& [written, code, obstacle] : cases) {
        const LevelModel level = read(fmt::format(R"({{"layout": [["{}"]]}})", written));
        EXPECT_EQ(level.codeAt({0, 0}), code) << written;
        EXPECT_EQ(obstaclesOf(level), obstacle) << written;
    }
}

TEST(LevelFile, TakesItsWidthFromTheLastRowAndMarksGapsAboveTheBoard)
{
    // Three rows survive, and the third, two cells long, sets the width. The third column is cut
    // off before its "r" and "b" can make an obstacle or a box. In the first column the gaps have
    // a cell below them and turn into "^"; the second has none, so its gaps stay "x".
    const LevelModel level = read(R"({"layout": [["x", "x", "r"], ["x", "x", "b"], [0, "x"], ["o", "o"], [0]]})");
    EXPECT_THAT(level.vvLayout, ElementsAre(ElementsAre("^", "x"), ElementsAre("^", "x"), ElementsAre("0", "x")));
    EXPECT_EQ(level.col, 2);
    EXPECT_EQ(level.row, 3);
    EXPECT_EQ(obstaclesOf(level), "");
    EXPECT_FALSE(level.hasBoxes());
}

TEST(LevelFile, PrefersTheCurrentLanguageAndReadsNumbersFromText)
{
    LanguageData::LANGUAGE = "de";
    // A field is looked up for the current language first, then without a suffix, then in English,
    // which is why "ALL" beats "EN" here. A null counts as absent and leads on to the next choice
    // or the default, while an empty text is a value: rain_type stays empty, and as a number it
    // reads 0.
    const LevelModel level = read(R"({"layout_de": [["D"]], "chars_en": "EN", "chars": "ALL", "frogs": "2",
                                      "rain_turn": "", "rain_type": null})");
    EXPECT_EQ(level.codeAt({0, 0}), "D");
    EXPECT_EQ(level.chars, "ALL");
    EXPECT_EQ(level.frogs, 2);
    EXPECT_EQ(level.rainTurn, 0);
    EXPECT_EQ(level.rainType, "c");
    EXPECT_EQ(read(R"({"rain_type": ""})").rainType, "");
    EXPECT_EQ(read(R"({"layout": null, "layout_en": [["E"]]})").codeAt({0, 0}), "E");
}

TEST(LevelFile, LowersTheFirstStarToWhatTheFirstGoalScores)
{
    // With an amount of 5 the first threshold drops from 9000 to what the goal itself scores: 5
    // vowels at 250 make 1250, 5 holes at 500 make 2500. Fireworks leave it at 9000, and the other
    // two thresholds do not move.
    const std::pair<std::string_view, int> cases[] = {{"vogal", 1250}, {"holes", 2500}, {"ilusion", 500},
                                                      {"points", 5},   {"words", 5000}, {"fireworks", 9000}};
    for (const auto& [type, threshold] : cases) {
        const auto level = read(fmt::format(R"({{"word_size": 4, "goals": [{{"type": "{}", "amount": 5}}]}})", type));
        EXPECT_THAT(level.vStarPoints, ElementsAre(threshold, 20000, 30000)) << type;
    }
    EXPECT_EQ(read("{}").vStarPoints.front(), 9000);
}

TEST(LevelFile, IsRefusedWholeWhenItDescribesNoLevel)
{
    LevelsModel levels;
    // This level is loaded first and held through its pointer, so the width check after each
    // refusal shows that a bad file has not overwritten it halfway.
    const auto level = levels.addDetails(levelFile());
    for (const auto fields :
         {R"({"layout": null})", R"({"layout": [[]]})", R"({"layout": [[0], [0, 0]]})",
          R"({"layout": [[0]], "goals": []})", R"({"stars_points": [1]})", R"({"id": null})",
          // Moves that never end, or that would take for ever to play out at the end.
          R"({"challenge_value": 0})", R"({"challenge_value": -4})", R"({"challenge_value": 1000000000})",
          R"({"challenge_value": "many"})", R"({"goals": [{"type": "teleport", "amount": 1}]})",
          R"({"goals": [{"type": "boxes", "amount": 0}]})",
          R"({"goals": [{"type": "points", "amount": 1000000000000}]})"}) {
        EXPECT_THROW(levels.addDetails(levelFile(fields)), FormatError) << fields;
        EXPECT_EQ(level->col, 2);
    }
}

TEST(LevelPlay, CountsGoalsAndEnds)
{
    LevelModel level =
        read(R"({"goals": [{"type": "chars", "amount": 1, "char": "A"}, {"type": "boxes", "amount": 1}]})");
    // A goal for a letter is not found by its type alone; the letter has to match too, so an E
    // does not count for A.
    EXPECT_FALSE(level.getGoalByType("chars"));
    EXPECT_FALSE(level.addProgressToGoalByType("chars", 1, 'E'));
    EXPECT_TRUE(level.addProgressToGoalByType("chars", 1, 'A'));
    EXPECT_FALSE(level.isGameOver());
    // Going past the amount, 2 boxes for a goal of 1, still meets the goal.
    level.addProgressToGoalByType("boxes", 2);
    EXPECT_TRUE(level.isGameOver());

    // The flag is raised before the reset so that the following check would notice if it outlived
    // a retry.
    level.bombExploded = true;
    level.resetGoalsProgres();
    EXPECT_FALSE(level.isGameOver());
    level.setChallengeCurrentValue(-2);
    EXPECT_EQ(level.challengeCurrentValue(), 0);
    EXPECT_TRUE(level.isGameOver());
}

TEST(LevelPlay, LeavesTheScriptAndTheObstaclesAsTheFileHasThemForARetry)
{
    LevelModel level = read(R"({"chars": "JZ XZX", "layout": [["r|2", 0]]})");
    // The script is handed out in order and spaces count: 4 of its 6 characters, then the 2 that
    // are left. The reset below rewinds it to "JZ".
    EXPECT_EQ(level.getChars(4), "JZ X");
    EXPECT_EQ(level.getChars(4), "ZX");

    // A cell takes a new obstacle only once the one it has is destroyed, hence the refusal here
    // and the success after the flag is set.
    EXPECT_FALSE(level.addStationaryObstacle({0, 0}, LevelGoalType::FIREWORKS));
    level.vObstacleModel.front()->destroyed = true;
    level.vObstacleModel.front()->level = 1;
    EXPECT_TRUE(level.addStationaryObstacle({0, 0}, LevelGoalType::FIREWORKS));

    level.eraseObstaclesAssets();
    level.resetGoalsProgres();
    // The added firework is gone and the moss is back at the 2 layers of the file, although play
    // had brought it down to 1.
    EXPECT_EQ(obstaclesOf(level), "remove2");
    EXPECT_EQ(level.getChars(2), "JZ");
}

TEST(LevelList, LeavesTheCurrentPlayAloneWhenItsSectionIsListedAgain)
{
    const Value section = parseJson(R"([{"id": "7", "number": "7"}, {"id": "8", "number": 8}])");
    LevelsModel levels;
    LevelController::getInstance().currentLevelID = "7";
    levels.deserialize(section.list());
    for (const auto id : {"7", "8"}) {
        EXPECT_EQ(levels.getLevelModelByID(id)->stars(), 0);
        levels.getLevelModelByID(id)->setStars(2);
        levels.getLevelModelByID(id)->currentPoints = 900;
    }

    // Listing the section again begins a new play for level 8: its points return to 0 and the 2
    // stars earned become its initial stars. Level 7 is the current one and keeps its 900 points.
    levels.deserialize(section.list());
    EXPECT_EQ(levels.getCurrentLevelModel()->currentPoints, 900);
    EXPECT_EQ(levels.getCurrentLevelModel()->initialStars, 0);
    EXPECT_EQ(levels.getLevelModelByID("8")->currentPoints, 0);
    EXPECT_EQ(levels.getLevelModelByID("8")->initialStars, 2);
    EXPECT_EQ(levels.getIDByNumber(8), "8");
}

TEST(LevelList, StoresOnlyTheBestOfTheLocalProfile)
{
    const support::DataFolder folder;
    auto& store = SharedObjectPersist::getInstance();
    store.init("test");
    store.setData("ormelin_level_max_points12", 5000);

    LevelsModel levels;
    const auto local = levels.alocateLevelModelByID("12", true);
    local->setStars(2);
    local->setStars(1);
    // 3000 is below the stored 5000 and must not replace it, just as 1 star does not replace 2.
    local->refreshMaxPoints(3000);
    EXPECT_EQ(store.getData("ormelin_level_stars_12"), 2);
    EXPECT_EQ(store.getData("ormelin_level_max_points12"), 5000);
    local->refreshMaxPoints(6000);
    EXPECT_EQ(store.getData("ormelin_level_max_points12"), 6000);

    // Without the second argument the level does not belong to the local profile, so its stars are
    // not written to the store.
    levels.alocateLevelModelByID("13")->setStars(3);
    EXPECT_TRUE(store.getData("ormelin_level_stars_13").isNone());
}

} // namespace
} // namespace ormelin
