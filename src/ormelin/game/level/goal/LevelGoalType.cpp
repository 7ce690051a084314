/*
 * Names the kinds of goal in the player's language and tells which kinds are known. The names are
 * looked up by kind in a table of language keys, except that of words, which is put together in
 * nameOfWords() because it can carry a length.
 */
#include "ormelin/game/level/goal/LevelGoalType.h"

#include "ormelin/language/LanguageData.h"
#include "ormelin/language/LanguageKey.h"

#include <algorithm>

namespace ormelin {

namespace {

// The names are language keys, localized only at each lookup.
struct GoalName {
    std::string_view type;
    std::string_view singular;
    std::string_view plural;
};

constexpr GoalName NAMES[] = {
    {LevelGoalType::CHARS, LanguageKey::LETTER_ORM, LanguageKey::LETTERS_ORM},
    {LevelGoalType::MOSS, LanguageKey::MOSS, LanguageKey::MOSSP},
    {LevelGoalType::POINTS, LanguageKey::POINT, LanguageKey::SCORE},
    {LevelGoalType::VOGAL, LanguageKey::VOWEL, LanguageKey::VOWELS},
    {LevelGoalType::CONSONANT, LanguageKey::CONSONANT, LanguageKey::CONSONANTS},
    {LevelGoalType::BOXES, LanguageKey::BOX, LanguageKey::BOXES},
    {LevelGoalType::HOLES, LanguageKey::TOP_HAT, LanguageKey::TOP_HATS},
    {LevelGoalType::GREEN_SPECIAL, LanguageKey::GREEN_LETTER, LanguageKey::GREEN_LETTERS},
    {LevelGoalType::BLUE_SPECIAL, LanguageKey::BLUE_LETTER, LanguageKey::BLUE_LETTERS},
    {LevelGoalType::ILUSION, LanguageKey::ILLUSION, LanguageKey::ILLUSIONS},
};

std::string nameOfWords(int wordSize, bool isSingular)
{
    const std::string wordsOf = LanguageData::localize(isSingular ? LanguageKey::WORD_OF : LanguageKey::WORDS_OF);
    if (wordSize <= 0) {
        // Without a size just the first word is kept, so "words of" becomes "words". A text
        // without a space is kept whole, since substr() then gets npos as its length.
        return wordsOf.substr(0, wordsOf.find(' '));
    }
    return fmt::format("{} {} {}", wordsOf, wordSize, LanguageData::localize(LanguageKey::LETTERS_ORM));
}

} // namespace

bool LevelGoalType::isKnown(std::string_view type)
{
    // These three have no row in NAMES, so they are tested by themselves.
    return type == WORDS || type == FIREWORKS || type == MOSS_OVER ||
           std::ranges::any_of(NAMES, [type](const GoalName& name) { return name.type == type; });
}

std::string LevelGoalType::getTextByType(std::string_view type, int wordSize, bool isSingular)
{
    if (type == WORDS) {
        return nameOfWords(wordSize, isSingular);
    }
    for (const GoalName& name : NAMES) {
        if (name.type == type) {
            return LanguageData::localize(isSingular ? name.singular : name.plural);
        }
    }
    return {};
}

} // namespace ormelin
