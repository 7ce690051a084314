/*
 * Checks where a dropped letter lands during a lesson, and which levels have a lesson at all. Both
 * answers depend on the current language, which the tests set directly in LanguageData::LANGUAGE
 * before each call.
 */
#include "ormelin/game/tutorial/TutorialHelper.h"

#include "ormelin/game/tutorial/TutorialFactory.h"
#include "ormelin/language/LanguageData.h"

#include <gtest/gtest.h>

namespace ormelin {
namespace {

TEST(TutorialHelper, TakesALessonsLettersOnOrBesideTheirCells)
{
    // An empty lands means that the letter is refused there.
    struct Drop {
        const char* language;
        int level;
        int turn;
        char letter;
        Cell dropped;
        std::optional<Cell> lands;
    };
    // The H that belongs at {2, 3} is taken from {2, 4}, one cell away, but not from {3, 4}, which
    // is off by one in both directions. An E on the O's cell is refused, though the cell itself is
    // part of the word. A blank is written as a space.
    const Drop drops[] = {
        {"en", 1, 0, 'O', {3, 3}, Cell{3, 3}},
        {"en", 1, 0, 'H', {2, 4}, Cell{2, 3}},
        {"en", 1, 0, 'H', {3, 4}, {}},
        {"en", 1, 0, 'E', {3, 3}, {}},
        {"fr", 1, 1, 'S', {2, 1}, Cell{2, 2}},
        // The crossing letter is on the board already.
        {"fr", 1, 1, 'E', {2, 3}, {}},
        {"de", 4, 0, ' ', {8, 4}, Cell{8, 5}},
        {"de", 4, 0, 'O', {8, 5}, {}},
        // Of the two Os, the second is the blank.
        {"pt", 4, 0, 'O', {9, 5}, {}},
        {"pt", 4, 0, ' ', {9, 6}, Cell{9, 5}},
        {"es", 6, 0, 'S', {1, 0}, Cell{0, 0}},
        // Turns and levels without a word to lay.
        {"en", 1, 2, 'Z', {0, 0}, Cell{0, 0}},
        {"en", 6, 1, 'Z', {0, 2}, Cell{0, 2}},
        {"en", 2, 0, 'Z', {4, 4}, Cell{4, 4}},
    };
    for (const Drop& drop : drops) {
        LanguageData::LANGUAGE = drop.language;
        EXPECT_EQ(TutorialHelper::findCell(drop.level, drop.turn, drop.letter, drop.dropped), drop.lands)
            << drop.language << " level " << drop.level << " '" << drop.letter << "'";
    }
}

TEST(TutorialFactory, TeachesTheSwapInThreeLanguagesOnly)
{
    for (const auto language : LanguageData::AVAILABLE_LANGUAGES) {
        LanguageData::LANGUAGE = language;
        EXPECT_EQ(TutorialFactory::getTutorialLevelByNumber(53) != nullptr, language != "de" && language != "fr");
        EXPECT_NE(TutorialFactory::getTutorialLevelByNumber(35), nullptr);
        EXPECT_EQ(TutorialFactory::getTutorialLevelByNumber(2), nullptr);
    }
}

} // namespace
} // namespace ormelin
