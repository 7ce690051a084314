/*
 * Checks the sentence that tells a level's goals and the verdict that a lost level was almost won.
 * The first test sets language, level number and goals, and compares the whole text. The second
 * runs start and end of LevelAlmostWinUtil around a change in progress and reads the shared flag.
 */
#include "DrawnBoard.h"
#include "ormelin/game/level/goal/LevelAlmostWinUtil.h"
#include "ormelin/game/level/goal/LevelGoalUtil.h"
#include "ormelin/language/LanguageController.h"
#include "support/DataFolder.h"

#include <gtest/gtest.h>

namespace ormelin {
namespace {

using Goals = std::vector<LevelGoalModel>;

TEST(Goals, AreSaidInOneSentence)
{
    const support::DataFolder folder;
    // The verb of a second goal loses its capital, a letter goal shows its letter as a capital,
    // and points at level 30 turn into the owl without their 900.
    const struct {
        std::string_view language;
        int number;
        Goals goals;
        std::string_view sentence;
    } cases[] = {
        {"en", 30, {{"points", "", 900}}, "Outscore the owl"},
        {"en", 31, {{"chars", "s", 4}}, "Play the letter S 4 times"},
        {"de", 31, {{"chars", "", 9}, {"chars", "e", 5}}, "Lege 9 Buchstaben und lege 5-mal ein E"},
        {"en",
         31,
         {{"words", "", 8}, {"holes", "", 2}},
         "Play 8 words of 5+ letters and drop 2 top hats into the holes"},
        {"es", 31, {{"remove", "", 3}, {"chars", "", 9}}, "Quita todo el musgo y juega 9 letras"},
        {"fr", 31, {{"chars", "", 9}, {"remove", "", 3}}, "Pose 9 lettres et enlève toute la mousse"},
        {"en", 31, {}, ""},
    };
    for (const auto& [language, number, goals, sentence] : cases) {
        LanguageController::getInstance().init(language, {});
        LevelModel level;
        level.number = number;
        // This is the 5 in "words of 5+ letters".
        level.wordSize = 5;
        level.vGoals = goals;
        EXPECT_EQ(LevelGoalUtil::getTextByGoalType(level), sentence);
    }
    EXPECT_EQ(LevelGoalType::getTextByType("words", 0, true), "word");
    EXPECT_EQ(LevelGoalType::getTextByType("words", 5), "words of 5 letters");
    EXPECT_EQ(LevelGoalType::getTextByType("fireworks"), "");
}

TEST(Goals, AreAlmostWonWhenEachIsWithinItsShare)
{
    // Amount comes before progress. The share depends on the type: 8 of 10 is enough for words but
    // not for chars, and remove needs more than 17 of 20.
    const std::pair<Goals, bool> cases[] = {
        {{{"remove", "", 20, 18}}, true},
        {{{"remove", "", 20, 17}}, false},
        {{{"words", "", 10, 8}}, true},
        {{{"chars", "", 10, 8}}, false},
        {{{"boxes", "", 2, 3}, {"vogal", "", 15, 12}}, true},
        {{{"boxes", "", 2, 3}, {"vogal", "", 15, 11}}, false},
        {{{"blue_special", "", 1, 1}}, false},
    };
    for (const auto& [goals, isAlmostWin] : cases) {
        LevelModel level;
        level.vGoals = goals;
        level.resetGoalsProgres();
        LevelAlmostWinUtil::start(level);
        // start has to see the goals without progress, so they are reset before it and get their
        // progress back here, ahead of end.
        level.vGoals = goals;
        LevelAlmostWinUtil::end(level);
        EXPECT_EQ(LevelAlmostWinUtil::isAlmostWin, isAlmostWin) << goals.back().type << ' ' << goals.back().current;
    }
}

} // namespace
} // namespace ormelin
