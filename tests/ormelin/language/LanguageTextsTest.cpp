// Checks the shipped texts of every language against the keys and against what the code does with them.

#include "ormelin/Prelude.h"
#include "ormelin/language/LanguageDefault.h"
#include "ormelin/language/LanguageKey.h"
#include "platform/core/Files.h"
#include "platform/core/Json.h"
#include "platform/core/Text.h"
#include "support/EnglishWords.h"
#include "support/Present.h"

#include <gmock/gmock.h>

#include <set>

namespace ormelin {
namespace {

using namespace LanguageKey;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

// Every piece of a text that stands between two marks.
std::multiset<std::string> between(std::string_view source, char open, char close)
{
    // The search goes on behind each closing mark, so equal marks pair up: with quotes, "a", "b"
    // gives a and b but not the comma between them. A mark that is never closed gives the rest of
    // the source, so [a] [b gives a and b.
    std::multiset<std::string> pieces;
    for (size_t start = source.find(open); start != std::string_view::npos;) {
        const size_t end = std::min(source.find(close, start + 1), source.size());
        pieces.emplace(source.substr(start + 1, end - start - 1));
        start = source.find(open, end + 1);
    }
    return pieces;
}

// Read from the header itself, so that a new constant cannot escape the check.
std::multiset<std::string> declaredKeys()
{
    // Every quoted string in the header counts as a key, so a quoted include or a quote in a
    // comment there would be asked for as a text too.
    return between(support::present(readFile(LANGUAGE_KEY_HEADER)), '"', '"');
}

LanguageTable tableOf(const std::string& code)
{
    if (code == "pt") {
        return LanguageDefault::DATA;
    }
    const std::string bytes = support::present(readFile(Paths::share() / ("json/language/language_" + code + ".json")));
    // A byte order mark would stand before the JSON, so it is taken off first.
    const Value file = parseJson(text::replaceFirst(bytes, "\uFEFF", ""));
    LanguageTable table;
    for (const auto& [key, value] : file.record()) {
        // Reports a value that is not text but still goes on, so the remaining keys are checked as
        // well.
        EXPECT_TRUE(value.isText()) << key;
        table.emplace(key, value.toText());
    }
    return table;
}

class LanguageTexts : public testing::TestWithParam<std::string> {
protected:
    const std::string& textOf(std::string_view key) const { return table.at(std::string(key)); }
    // A text with n breaks splits into n + 1 pieces, so three pieces mean two breaks.
    size_t breaksIn(std::string_view key) const { return text::split(textOf(key), "<br>").size() - 1; }

    const LanguageTable table = tableOf(GetParam());
};

TEST_P(LanguageTexts, HoldEveryKey)
{
    auto keys = declaredKeys();
    // Shows that the header was read and its keys were found; otherwise the first loop below would
    // check little more than the names added by hand.
    ASSERT_TRUE(keys.contains(std::string(DONT_FORGET_SEND_REQUEST)));
    if (GetParam() == "pt") {
        // The window that would show these two is never opened.
        keys.erase(std::string(FINISHED_ALL_LEVELS_ORM));
        keys.erase(std::string(CHAPTER_COMPLETED_ORM));
    }
    // These keys are added by hand beside those of the header. A text for a further lesson fails
    // the second loop below until its key is listed here or in the header.
    for (const char* lesson : {"001_1", "001_2", "001_3", "002_1", "002_3", "003_1", "004_1", "004_2", "005_1", "005_2",
                               "006_1", "010_1", "022_1", "023_1", "035_1", "053_1", "062_1"}) {
        keys.insert(fmt::format("tutorial_{}_orm", lesson));
    }
    keys.insert({"warning_01", "warning_02", "warning_03"});

    for (const std::string& key : keys) {
        EXPECT_TRUE(table.contains(key)) << "no text for " << key;
    }
    for (const auto& [key, value] : table) {
        EXPECT_TRUE(keys.contains(key)) << "no constant for " << key;
        EXPECT_TRUE(!value.empty() || key.starts_with("article_")) << "empty text for " << key;
    }
}

TEST_P(LanguageTexts, CarryThePlaceholdersOfThePortugueseTextsOnceEach)
{
    for (const auto& [key, portuguese] : LanguageDefault::DATA) {
        const auto placeholders = between(textOf(key), '[', ']');
        // Compares names and counts but not their order, so a language may turn [a] [b] into [b]
        // [a]. A name that stands twice in both texts passes here and is caught by the count
        // below.
        EXPECT_EQ(placeholders, between(portuguese, '[', ']')) << key;
        for (const std::string& name : placeholders) {
            EXPECT_EQ(placeholders.count(name), 1U) << key;
        }
    }
}

TEST_P(LanguageTexts, BreakLinesOnlyWhereTheirFieldsCan)
{
    for (const auto& [key, value] : table) {
        const bool isPost = key.starts_with("auto_share_");
        // Posts may hold newlines but no tag of any kind; in the other texts it is the newline
        // that is ruled out, and a break tag is allowed.
        EXPECT_THAT(value, Not(HasSubstr(isPost ? "<" : "\n"))) << key;
        for (const std::string& tag : between(value, '<', '>')) {
            EXPECT_EQ(tag, key == YOU_WON_ ? "BR" : "br") << key;
        }
    }
    for (const auto key :
         {GET_LETTERS_BACK_CLICK, GET_LETTERS_BACK_CLICK_2, BEST_VALUE, BUY_GOLD, NO_LIVES_LEFT, LIVES, RECHARGE_LIVES,
          ASK_FRIENDS_LIVES, LIVES_FULL_PLAY_NOW, READY_FOR_MORE_TAMARINS_ARE, OWLS_THINK_YOU_ARE_WEAK,
          SADNESS_TAMARINS_MISS_YOU, HELP_ME_WITH_HEART_PLEASE, I_SENT_YOU_HEART}) {
        EXPECT_EQ(breaksIn(key), 0U) << key;
    }
    // These are also shown on one line, by callers that replace a fixed number of breaks.
    for (const auto key : {SELECT_ALL, GOLD_BARS_ORM, MYSTERY_BOX, UNLOCKS_ON_LEVEL__ORM, BOOSTER_DESCRIPTION_MOVES,
                           BOOSTER_DESCRIPTION_JOKER_ORM, BOOSTER_DESCRIPTION_ILLUSION_ORM, BOOSTER_DESCRIPTION_BOMB,
                           BOOSTER_DESCRIPTION_FIREWORKS_ORM}) {
        EXPECT_LE(breaksIn(key), 1U) << key;
    }
    EXPECT_LE(breaksIn(GOLD_WARNING_TEXT), 2U);
    EXPECT_LE(breaksIn(GOLD_WARNING_TEXT_ONE), 2U);
}

TEST_P(LanguageTexts, CanBeJoinedAndCutAsTheirCallersDo)
{
    // _OF_ stands in this list and in the next, so it needs a blank at both ends: 3 and 5 joined
    // by it then read "3 of 5".
    for (const auto key : {FRIEND_SENT_A_REQUEST, FRIEND_ALREADY_BOUGHT, FRIENDS_ALREADY_BOUGHT, _OF_, _FRIENDS}) {
        EXPECT_THAT(textOf(key), StartsWith(" ")) << key;
    }
    for (const auto key : {UNLOCKS_ON_LEVEL__ORM, GOLD_WARNING_CONTINUE, _OF_, YOU_SURPASSED_}) {
        EXPECT_THAT(textOf(key), EndsWith(" ")) << key;
    }
    for (const auto key : {POWER_DESCRIPTION_HINT_ORM, POWER_DESCRIPTION_TRICK, POWER_DESCRIPTION_POUCH,
                           POWER_DESCRIPTION_HAMMER, POWER_DESCRIPTION_WAND_ORM}) {
        // The separator must occur exactly once: a text without it gives one piece, and one with a
        // second colon and blank gives three.
        EXPECT_EQ(text::split(textOf(key), ": ").size(), 2U) << key;
    }
    EXPECT_THAT(textOf(CANT_PLAY_WORD_TWICE), HasSubstr(": [word]"));
    // The banner puts the blank after an article itself, unless it is elided.
    for (const auto key : {ARTICLE_POWER_SWAP, ARTICLE_POWER_TRICK, ARTICLE_POWER_POUCH, ARTICLE_POWER_HAMMER,
                           ARTICLE_POWER_WAND, ARTICLE_BOOSTER_WORD, AND, BOOSTER_WORD}) {
        // Trimming must change nothing, which rules out blanks at either end; an empty article
        // passes too.
        EXPECT_EQ(text::trim(textOf(key)), textOf(key)) << key;
    }
}

TEST_P(LanguageTexts, HoldNoEnglishOutsideEnglish)
{
    if (GetParam() == "en") {
        return;
    }
    for (const auto& [key, value] : table) {
        EXPECT_THAT(support::englishWordsIn(value, GetParam()), IsEmpty()) << key << ": " << value;
    }
}

// Floating progress texts are merged by their singular name.
TEST_P(LanguageTexts, NameEachGoalDifferently)
{
    std::set<std::string> names;
    for (const auto key : {LETTER_ORM, VOWEL, CONSONANT, TOP_HAT, MOSS, ILLUSION, BOX, BLUE_LETTER, GREEN_LETTER}) {
        // insert() gives false for a name already in the set, so of two equal goals the later one
        // is reported.
        EXPECT_TRUE(names.insert(textOf(key)).second) << key;
    }
}

// The code ends the name of each test, as in Shipped/LanguageTexts.HoldEveryKey/pt, so it may hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Shipped, LanguageTexts, testing::Values("pt", "en", "es", "de", "fr", "jp"),
                         [](const auto& language) { return language.param; });

} // namespace
} // namespace ormelin
