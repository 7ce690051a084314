// The texts that the game puts together out of pieces, read in every language.
#include "ormelin/game/level/LevelModel.h"
#include "ormelin/game/level/goal/LevelGoalController.h"
#include "ormelin/game/level/goal/LevelGoalType.h"
#include "ormelin/game/level/goal/LevelGoalUtil.h"
#include "ormelin/game/level/result/LevelResultContinueData.h"
#include "ormelin/game/level/result/LevelResultContinueView.h"
#include "ormelin/game/power/PowerTable.h"
#include "ormelin/language/LanguageController.h"
#include "ormelin/language/LanguageData.h"
#include "ormelin/language/LanguageKey.h"
#include "ormelin/share/ShareController.h"
#include "ormelin/transaction/TransactionWarning.h"
#include "support/DataFolder.h"
#include "support/EnglishWords.h"

#include <gmock/gmock.h>

namespace ormelin {
namespace {

using Type = LevelGoalType;
using testing::HasSubstr;
using testing::IsEmpty;

// Sentences are read at both levels, since the level's number is one of the things given to the
// text builder.
constexpr int BOSS_LEVEL = 30;
constexpr int PLAIN_LEVEL = 31;

// Leaves the count reached so far at its default; tests that need progress set it themselves.
LevelGoalModel goal(std::string_view type, std::string letter, int amount)
{
    return {std::string(type), std::move(letter), amount};
}

// What the post of a won level says.
std::string levelPost(int stars)
{
    // Filled by the listener while autoShareLevelFinished runs. If no story is told during that
    // call, the result is an empty string, which expectNoEnglish reports. It is declared before
    // the listener that refers to it, so it outlives it.
    std::string description;
    const Owner listener;
    ShareController::getInstance().storyTold.add(
        {&listener, [&](const ShareController::Story& story) { description = story.description; }});
    ShareController::getInstance().autoShareLevelFinished(7, 900, stars);
    return description;
}

// One goal of each kind that has a sentence, with the amounts and letters that choose between its sentences.
const std::vector<LevelGoalModel> GOALS = {
    goal(Type::POINTS, "", 900),      goal(Type::BOXES, "", 4),         goal(Type::HOLES, "", 1),
    goal(Type::HOLES, "", 3),         goal(Type::WORDS, "", 1),         goal(Type::WORDS, "", 6),
    goal(Type::CHARS, "", 20),        goal(Type::CHARS, "e", 5),        goal(Type::MOSS, "", 3),
    goal(Type::MOSS_OVER, "", 3),     goal(Type::BLUE_SPECIAL, "", 1),  goal(Type::BLUE_SPECIAL, "", 4),
    goal(Type::GREEN_SPECIAL, "", 1), goal(Type::GREEN_SPECIAL, "", 4), goal(Type::ILUSION, "", 1),
    goal(Type::ILUSION, "", 5),       goal(Type::VOGAL, "", 14),        goal(Type::CONSONANT, "", 10),
};

// Runs each of its tests once per language, with the language's code as the parameter. The
// constructor switches the language, so a test body can ask for texts straight away.
class ComposedTexts : public testing::TestWithParam<std::string> {
protected:
    ComposedTexts() { LanguageController::getInstance().init(GetParam(), {}); }

    // English is only a fault outside English.
    void expectNoEnglish(std::string_view text) const
    {
        // Checked in English too. An empty text holds no English words, so without this line a
        // missing text would pass the search below.
        EXPECT_FALSE(text.empty());
        if (GetParam() != "en") {
            EXPECT_THAT(support::englishWordsIn(text, GetParam()), IsEmpty()) << text;
        }
    }

    // Builds a throwaway level from just the three things that vary here and returns its goal
    // sentence.
    static std::string sentenceOf(std::vector<LevelGoalModel> goals, int levelNumber, int wordSize)
    {
        LevelModel level;
        level.number = levelNumber;
        level.wordSize = wordSize;
        level.vGoals = std::move(goals);
        return LevelGoalUtil::getTextByGoalType(level);
    }

    // As a member it is set up before the constructor's body, and so before the language is
    // initialised.
    const support::DataFolder folder;
};

TEST_P(ComposedTexts, GoalsOfEveryPairAreSaidInTheLanguage)
{
    // Each goal is read alone and then with every goal as its second, itself included, so both
    // orders of a pair occur. With 18 goals, two levels and two word sizes, that makes 18 * 2 * 2
    // * 19 = 1368 sentences per language.
    for (const auto& first : GOALS) {
        for (const int number : {BOSS_LEVEL, PLAIN_LEVEL}) {
            for (const int wordSize : {0, 5}) {
                expectNoEnglish(sentenceOf({first}, number, wordSize));
                for (const auto& second : GOALS) {
                    expectNoEnglish(sentenceOf({first, second}, number, wordSize));
                }
            }
        }
        // MOSS_OVER is left out of the short texts only; its full sentences are read above.
        if (first.type != Type::MOSS_OVER) {
            expectNoEnglish(Type::getTextByType(first.type, 5, true));
            expectNoEnglish(Type::getTextByType(first.type, 5));
        }
    }
}

TEST_P(ComposedTexts, TheMissingGoldBannerNamesEveryPurchase)
{
    // Title and article are localized separately and joined by the message, so every power is
    // tried, not just one.
    for (const PowerFacts& power : PowerTable::all()) {
        expectNoEnglish(TransactionWarning::getMessage(400, "power", LanguageData::localize(power.titleKey),
                                                       LanguageData::localize(power.articleKey)));
    }
    expectNoEnglish(TransactionWarning::getMessage(400, "power", LanguageData::localize(LanguageKey::BOOSTER_WORD),
                                                   LanguageData::localize(LanguageKey::ARTICLE_BOOSTER_WORD)));
    // Here the caller joins number and noun itself, and no article is passed.
    expectNoEnglish(TransactionWarning::getMessage(400, "continue", "3 " + LanguageData::localize(LanguageKey::PLAYS)));
    expectNoEnglish(TransactionWarning::getMessage(400, "hearts"));
    expectNoEnglish(TransactionWarning::getMessage(400, "friends"));
}

// The kinds of goal that a level can come close to, and those that float up over the board as they are counted.
const std::vector<std::string_view> NEARLY_MET = {Type::CHARS,   Type::VOGAL,  Type::CONSONANT,
                                                  Type::WORDS,   Type::POINTS, Type::BOXES,
                                                  Type::ILUSION, Type::MOSS,   Type::HOLES};
// Words and points, which are in the list above, are not among these.
const std::vector<std::string_view> COUNTED_ON_THE_BOARD = {Type::CHARS, Type::VOGAL, Type::CONSONANT, Type::ILUSION,
                                                            Type::BOXES, Type::HOLES, Type::MOSS};

TEST_P(ComposedTexts, TheContinueOfferSaysWhatIsLeftAndWhatItSellsInTheLanguage)
{
    for (const std::string_view type : NEARLY_MET) {
        // One is the singular case; two and five are plurals.
        for (const int missing : {1, 2, 5}) {
            LevelModel level;
            // The last value is the count reached so far: with 2 missing, 18 of 20 are done.
            level.vGoals = {{std::string(type), "", 20, 20 - missing}};
            expectNoEnglish(LevelResultContinueData::getMessageByLevel(level));
        }
    }
    expectNoEnglish(LevelResultContinueData::getSoCloseText());
    expectNoEnglish(LevelResultContinueView::getContinueText());
    // One missing bar and several can need different wording, and the text of the offer goes into
    // the same message.
    for (const int missingGold : {1, 400}) {
        expectNoEnglish(
            TransactionWarning::getMessage(missingGold, "continue", LevelResultContinueView::getContinueText()));
    }
}

TEST_P(ComposedTexts, TheProgressThatFloatsUpIsCountedInTheLanguage)
{
    for (const std::string_view type : COUNTED_ON_THE_BOARD) {
        for (const int amount : {1, 2, 5}) {
            expectNoEnglish(LevelGoalController::label(type, amount));
        }
    }
}

TEST_P(ComposedTexts, TheLevelPostCountsItsStarsInTheLanguage)
{
    // Zero stars must still give a post with words in it, as an empty one fails.
    for (const int stars : {0, 1, 2, 3}) {
        expectNoEnglish(levelPost(stars));
    }
}

// The code becomes the end of each test's name, so it must be unique and made of letters or
// digits.
INSTANTIATE_TEST_SUITE_P(AllLanguages, ComposedTexts, testing::Values("pt", "en", "es", "de", "fr"),
                         [](const auto& language) { return language.param; });

// The check above finds English in any case, but not a language's own words, nor placeholders, links and prices.
TEST(ComposedTexts, TellEnglishFromTheWordsOfEachLanguage)
{
    using Words = std::vector<std::string>;
    // Many of the words here exist in English as well as in the language. "Die" is an article in
    // the German text and goes unreported, but in the Portuguese one it counts as English. Words
    // are expected in lower case and in the order of the text: "MOVES and [word]" gives "moves"
    // and "and", with the bracketed placeholder skipped.
    const struct {
        std::string_view language;
        std::string_view text;
        Words english;
    } cases[] = {
        {"de", "Lege 3 MOVES and [word]", {"moves", "and"}},
        {"de", "Die Eule hat also rot, man war so still", {}},
        {"es", "Son las once: pan real", {}},
        {"es", "Juega una word más", {"word"}},
        {"fr", "Tire une lettre pour plus de points, on place l’or", {}},
        {"fr", "You didn’t get more lives", {"you", "didn’t", "get", "more", "lives"}},
        {"pt", "Continue e use o martelo do mapa", {}},
        {"pt", "Die in the map", {"die", "in", "the", "map"}},
        {"fr", "US$ 1.99 https://ormelin.example/the-level [the]", {}},
    };
    for (const auto& expected : cases) {
        EXPECT_EQ(support::englishWordsIn(expected.text, expected.language), expected.english)
            << expected.language << ": " << expected.text;
    }
}

// Joining, articles and case follow each language.
TEST(ComposedTexts, FollowTheGrammarOfEachLanguage)
{
    // A plain TEST does not use the fixture class of the same name, so the folder and the language
    // have to be set up here.
    const support::DataFolder folder;
    // Localizes when called, not when defined, so it must be called after the loop has switched
    // the language.
    const auto trick = [] {
        const PowerFacts& facts = *PowerTable::find("trick");
        return TransactionWarning::getMessage(10, "power", LanguageData::localize(facts.titleKey),
                                              LanguageData::localize(facts.articleKey));
    };
    const auto booster = [] {
        return TransactionWarning::getMessage(10, "power", LanguageData::localize(LanguageKey::BOOSTER_WORD),
                                              LanguageData::localize(LanguageKey::ARTICLE_BOOSTER_WORD));
    };
    // twoGoals and onePoint are compared whole, so even the no-break space before the French
    // exclamation mark has to match. The other texts need only occur somewhere within the message.
    // The expected phrases carry the article along, which shows gender and elision, as in "une"
    // against "l’".
    const struct {
        std::string_view language;
        std::string_view twoGoals;
        std::string_view trick;
        std::string_view booster;
        std::string_view moves;
        std::string_view twoStars;
        std::string_view onePoint;
        std::string_view oneBar;
    } cases[] = {
        {"pt", "Jogue 14 consoantes e jogue 10 vogais", "ganhar o TRUQUE", "ganhar uma AJUDA", "ganhar 3 JOGADAS",
         "2 estrelas", "Só falta 1 ponto!", "mais 1 barra de ouro<br>"},
        {"en", "Play 14 consonants and play 10 vowels", "get the TRICK", "get a BOOSTER", "get 3 MOVES", "2 stars",
         "Just 1 point to go!", "1 more gold bar<br>"},
        {"es", "Juega 14 consonantes y juega 10 vocales", "conseguir el TRUCO", "conseguir una AYUDA",
         "conseguir 3 JUGADAS", "2 estrellas", "¡Solo falta 1 punto!", "falta<br>1 lingote de oro<br>"},
        {"de", "Lege 14 Konsonanten und lege 10 Vokale", "für den TRICK", "für ein EXTRA", "für 3 ZÜGE", "2 Sterne",
         "Nur noch 1 Punkt!", "fehlt nur noch<br>1 Goldbarren<br>"},
        {"fr", "Pose 14 consonnes et pose 10 voyelles", "obtenir l’ASTUCE", "obtenir un BOOSTER", "obtenir 3 COUPS",
         "2 étoiles", "Plus que 1 point\u00a0!", "1 lingot d’or<br>"},
    };
    for (const auto& expected : cases) {
        // Has to come first, as everything below reads its texts in the current language.
        LanguageController::getInstance().init(std::string(expected.language), {});
        LevelModel level;
        level.number = PLAIN_LEVEL;
        // The sentence keeps the order of the goals, and the second clause starts in lower case:
        // "Play 14 consonants and play 10 vowels".
        level.vGoals = {goal(Type::CONSONANT, "", 14), goal(Type::VOGAL, "", 10)};
        EXPECT_EQ(LevelGoalUtil::getTextByGoalType(level), expected.twoGoals);
        EXPECT_THAT(trick(), HasSubstr(expected.trick));
        EXPECT_THAT(booster(), HasSubstr(expected.booster));
        const std::string moves = "3 " + LanguageData::localize(LanguageKey::PLAYS);
        EXPECT_THAT(TransactionWarning::getMessage(10, "continue", moves), HasSubstr(expected.moves));
        EXPECT_THAT(levelPost(2), HasSubstr(expected.twoStars));
        LevelModel nearMiss;
        nearMiss.vGoals = {goal(Type::POINTS, "", 900)};
        // 900 - 899 leaves one point, which calls for the singular.
        nearMiss.vGoals[0].current = 899;
        EXPECT_EQ(LevelResultContinueData::getMessageByLevel(nearMiss), expected.onePoint);
        // The first argument is the gold still missing, so 1 has to give "1 more gold bar" in
        // English, not "bars".
        EXPECT_THAT(TransactionWarning::getMessage(1, "continue", LevelResultContinueView::getContinueText()),
                    HasSubstr(expected.oneBar));
    }
}

} // namespace
} // namespace ormelin
