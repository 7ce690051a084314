/*
 * Checks how a language shapes the letters that are dealt and what they score. LevelPieceUtil
 * keeps its bag between calls, so setWeight comes before the first deal of a test, and later deals
 * depend on earlier ones unless markAsUsed is false. PieceScoreValue likewise works on the table
 * that its last init chose.
 */
#include "ormelin/data/user/UserDataController.h"
#include "ormelin/game/level/piece/PieceScoreValue.h"
#include "ormelin/game/level/rules/LevelPieceUtil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace ormelin {
namespace {

int countOf(std::string_view letters, std::string_view wanted)
{
    return static_cast<int>(
        std::ranges::count_if(letters, [&](char letter) { return wanted.find(letter) != wanted.npos; }));
}

class LetterBag : public testing::Test {
protected:
    // A fresh model for each test keeps the maximum level of 201 set in one from raising the
    // vowels in another.
    LetterBag() { UserDataController::getInstance().model = std::make_shared<UserDataModel>(); }
};

TEST_F(LetterBag, HoldsTheLettersOfTheLanguage)
{
    const struct {
        std::string_view language;
        size_t slots;
        int vowelsInHand;
    } cases[] = {{"pt", 120, 3}, {"es", 100, 3}, {"fr", 103, 3}, {"de", 102, 2}, {"en", 101, 2}, {"jp", 101, 2}};
    for (const auto& [language, slots, vowelsInHand] : cases) {
        LevelPieceUtil::setWeight(language);
        // 999 is more than the largest bag here holds, so the whole bag comes back.
        EXPECT_EQ(LevelPieceUtil::getPieceValues(999, {.markAsUsed = false}).size(), slots) << language;
        EXPECT_EQ(LevelPieceUtil::maxVowels, vowelsInHand) << language;
    }
    UserDataController::profile().setMaxLevel(201);
    LevelPieceUtil::setWeight("de");
    EXPECT_EQ(LevelPieceUtil::maxVowels, 3);
}

TEST_F(LetterBag, TopsTheHandUpToItsVowelsHoweverLongThePlay)
{
    LevelPieceUtil::setWeight("fr");
    for (int deal = 0; deal < 500; ++deal) {
        const int held = deal % 5;
        const std::string letters = LevelPieceUtil::getPieceValues(4, {.currentVowels = held, .acceptJoker = false});
        ASSERT_FALSE(letters.empty());
        ASSERT_TRUE(std::ranges::is_sorted(letters));
        ASSERT_EQ(countOf(letters, " #"), 0) << letters;
        // A hand is topped up to 3 vowels: with 1 held it gets 2, with 4 held none. The hand's own
        // size is the upper bound, because up to 2000 letters are asked of 103 slots and a deal
        // may come short.
        ASSERT_EQ(countOf(letters, "AEIOU"), std::clamp<int>(3 - held, 0, static_cast<int>(letters.size()))) << letters;
    }
}

TEST_F(LetterBag, UsesUpWhatItMarks)
{
    LevelPieceUtil::setWeight("en");
    LevelPieceUtil::getPieceValues(70, {});
    const std::string unmarked = LevelPieceUtil::getPieceValues(999, {.markAsUsed = false});
    EXPECT_EQ(unmarked.size(), 31u);
    EXPECT_GT(countOf(unmarked, "#"), 0);
    // 70 of 101 slots are gone, which leaves 31. The unmarked look did not take them, so they can
    // still be dealt; the deal after this one starts from an empty bag and must give letters all
    // the same.
    EXPECT_EQ(LevelPieceUtil::getPieceValues(999, {}).size(), 31u);
    EXPECT_FALSE(LevelPieceUtil::getPieceValues(6, {}).empty());
}

TEST(LetterValues, DependOnTheLanguage)
{
    const std::pair<std::string_view, std::vector<int>> cases[] = {
        {"pt", {100, 200, 250, 200, 100, 0, 300, 500, 500, 500}},
        {"en", {100, 200, 250, 200, 100, 200, 300, 500, 500, 500}},
        {"fr", {100, 250, 200, 200, 100, 300, 300, 500, 500, 500}},
        {"de", {100, 250, 200, 100, 200, 300, 300, 500, 500, 500}},
    };
    for (const auto& [language, expected] : cases) {
        PieceScoreValue::init(language);
        std::vector<int> values;
        std::ranges::transform(std::string_view("ACMNOYHZ #"), std::back_inserter(values),
                               PieceScoreValue::getScoreByChar);
        EXPECT_EQ(values, expected) << language;
    }
}

TEST(LetterValues, DrawEveryLetterOfAGroupAndNoOther)
{
    const auto drawn = [](char (*draw)(int), int argument) {
        std::set<char> letters;
        // With so many draws a missing letter is practically ruled out. The set also sorts them,
        // so the expected strings are alphabetical.
        for (int count = 0; count < 200; ++count) {
            letters.insert(draw(argument));
        }
        return std::string(letters.begin(), letters.end());
    };
    PieceScoreValue::init("pt");
    EXPECT_EQ(drawn(PieceScoreValue::getCharByWeight, 3), "BCFMP");
    EXPECT_EQ(drawn(PieceScoreValue::getCharByWeight, 0), "JQXZ");
    EXPECT_EQ(drawn(PieceScoreValue::getCharByWeight, 9), "JQXZ");
    EXPECT_EQ(drawn(PieceScoreValue::getRandomPieceByScore, 500), "JQXZ");
}

} // namespace
} // namespace ormelin
