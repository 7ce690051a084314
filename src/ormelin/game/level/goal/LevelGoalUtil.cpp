/*
 * Writes the sentence that tells what a level asks, and announces matched letters.
 * getTextByGoalType() uses at most the first two goals; for each, keyOf() chooses a language key
 * and sentenceOf() localizes it and fills in the numbers and the letter. checkAndShowPieceMatch()
 * stands apart from this and passes a tile's position on to LevelGoalController.
 */
#include "ormelin/game/level/goal/LevelGoalUtil.h"

#include "ormelin/game/level/LevelController.h"
#include "ormelin/game/level/LevelModel.h"
#include "ormelin/game/level/goal/LevelGoalController.h"
#include "ormelin/game/level/piece/PieceView.h"
#include "ormelin/language/LanguageData.h"
#include "ormelin/language/LanguageKey.h"

#include <algorithm>

namespace ormelin {

namespace {

using Type = LevelGoalType;
namespace Key = LanguageKey;

// The text of letters floats this far left of its tile's centre.
constexpr double LETTERS_TEXT_SHIFT = 7;

struct SentenceKeys {
    std::string_view type;
    std::string_view many;

    // Where a goal of one has a sentence of its own.
    std::string_view one = {};
};

constexpr SentenceKeys SENTENCES[] = {
    {Type::POINTS, Key::REACH_X_POINTS},
    {Type::BOXES, Key::BREAK_THE_BOXES},
    {Type::HOLES, Key::BRING_X_HATS_TO_THE_BOTTOM, Key::BRING_ONE_HAT_TO_THE_BOTTOM},
    {Type::WORDS, Key::PLAY_X_WORDS, Key::PLAY_ONE_WORD},
    {Type::CHARS, Key::MATCH_X_PIECES},
    {Type::MOSS, Key::OCCUPY_ALL_TILES_WITH_MOSS},
    {Type::MOSS_OVER, Key::OCCUPY_ALL_TILES_WITH_MOSS},
    {Type::BLUE_SPECIAL, Key::REMOVE_X_BLUE_LETTERS, Key::REMOVE_ONE_BLUE_LETTER},
    {Type::GREEN_SPECIAL, Key::REMOVE_X_GREEN_LETTERS, Key::REMOVE_ONE_GREEN_LETTER},
    {Type::ILUSION, Key::REMOVE_X_ILLUSIONS, Key::REMOVE_ONE_ILLUSION},
    {Type::VOGAL, Key::MATCH_X_VOWELS},
    {Type::CONSONANT, Key::MATCH_X_CONSONANTS},
};

// Empty for a goal without a sentence.
std::string_view keyOf(const LevelGoalModel& goal, const LevelModel& level)
{
    // The special cases must come before the table, which has rows for the same kinds and would
    // give their general sentence.
    if (goal.type == Type::POINTS && level.isBoss()) {
        return Key::LEAVE_OWL_WITH_NO_ENERGY;
    }
    if (goal.type == Type::WORDS && level.wordSize > 0) {
        return Key::PLAY_X_WORDS_OF_Y_LETTERS_ORM;
    }
    if (goal.type == Type::CHARS && !goal.letter.empty()) {
        return Key::MATCH_X_PIECES_OF_LETTER;
    }
    const auto keys = std::ranges::find(SENTENCES, goal.type, &SentenceKeys::type);
    // FIREWORKS, for one, has no row; its empty key becomes an empty sentence.
    if (keys == std::end(SENTENCES)) {
        return {};
    }
    // A goal of one hat has a sentence of its own. A goal of one vowel has none and takes the
    // usual key with the number 1.
    return goal.amount <= 1 && !keys->one.empty() ? keys->one : keys->many;
}

std::string sentenceOf(const LevelGoalModel& goal, const LevelModel& level)
{
    const std::string_view key = keyOf(goal, level);
    if (key.empty()) {
        return {};
    }
    // All three replacements run on every sentence, whichever placeholders it has, and each fills
    // only the first place it finds.
    std::string sentence = text::replaceFirst(LanguageData::localize(key), "[number]", std::to_string(goal.amount));
    sentence = text::replaceFirst(sentence, "[wordsize]", std::to_string(level.wordSize));
    return text::replaceFirst(sentence, "[letter]", text::toUpper(goal.letter));
}

} // namespace

std::string LevelGoalUtil::getTextByGoalType(const LevelModel& level)
{
    // A single sentence keeps its line break, which the caller may show or replace.
    if (level.vGoals.size() < 2) {
        return level.vGoals.empty() ? "" : sentenceOf(level.vGoals[0], level);
    }
    const std::string first = text::replaceFirst(sentenceOf(level.vGoals[0], level), "<br>", " ");
    const std::string second = text::replaceFirst(sentenceOf(level.vGoals[1], level), "<br>", " ");
    // The second sentence goes on in lower case: "Play 3 words" and "Break the boxes" become "Play
    // 3 words and break the boxes". The rest is cut at initial.size() and not at 1, as a letter
    // such as É takes more than one byte in UTF-8.
    const std::string initial = text::left(second, 1);
    return fmt::format("{} {} {}{}", first, LanguageData::localize(Key::AND), text::toLower(initial),
                       second.substr(initial.size()));
}

void LevelGoalUtil::checkAndShowPieceMatch(const PieceView& piece)
{
    const auto& level = LevelController::getInstance().currLevelModel;
    // This only floats the text, and only where the level has a letters goal. The progress itself
    // is counted in LevelProgress::countLetter().
    if (level && level->getGoalByType(Type::CHARS)) {
        const Point position = piece.faceBounds().center() - Point{LETTERS_TEXT_SHIFT, 0};
        LevelGoalController::getInstance().addVisualRegister(Type::CHARS, position);
    }
}

} // namespace ormelin
