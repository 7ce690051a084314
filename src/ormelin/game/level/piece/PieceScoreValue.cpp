/*
 * Holds a table of letter groups for each language and converts between letters, groups and
 * values. A group's index is also the index of its value in VALUES. init picks the table and has
 * to run first: until then the groups are empty, so letters score 0 and there is nothing to draw
 * from.
 */
#include "ormelin/game/level/piece/PieceScoreValue.h"

#include "ormelin/game/level/piece/PieceModel.h"
#include "platform/core/Random.h"

#include <algorithm>
#include <stdexcept>

namespace ormelin {

namespace {

struct LanguageGroups {
    std::string_view language;
    std::array<std::string_view, PieceScoreValue::VALUES.size()> groups;
};

// A letter of two groups has the value of the first, and can be drawn from both.
constexpr LanguageGroups LANGUAGES[] = {
    {"en", {"AEIORSTU", "CGDLNYWK", "BCFMP", "VH", "JQXZ"}}, {"pt", {"AEIORSTU", "CGDLN", "BCFMP", "VH", "JQXZ"}},
    {"es", {"AEIORSTU", "CGDLNKYW", "BCFMP", "VH", "JQXZ"}}, {"fr", {"AEIORSTU", "GDLNM", "BCP", "FVHYWK", "JQXZ"}},
    {"de", {"AEIRSTUN", "OGDLM", "BCP", "FVHYWK", "JQXZ"}},
};

} // namespace

void PieceScoreValue::init(std::string_view language)
{
    const auto found = std::ranges::find(LANGUAGES, language, &LanguageGroups::language);
    // An unknown language falls back to the first entry, English.
    groups_ = (found == std::end(LANGUAGES) ? LANGUAGES[0] : *found).groups;
}

int PieceScoreValue::getScoreByChar(char letter)
{
    if (letter == PieceModel::BLANK || letter == PieceModel::USED_BLANK) {
        // Blanks are in no group, yet count as much as the dearest letters, 500.
        return VALUES.back();
    }
    // The first match wins: in English C stands in the second and third groups and is worth 200.
    // The groups hold capitals only, so a small letter gives 0.
    for (size_t group = 0; group < groups_.size(); ++group) {
        if (groups_[group].find(letter) != std::string_view::npos) {
            return VALUES[group];
        }
    }
    return 0;
}

char PieceScoreValue::getCharByWeight(int group)
{
    // Groups count from 1 and the array from 0, so 2 draws from groups_[1].
    const bool isNamed = group >= 1 && group <= std::ssize(groups_);
    return platform::Random::shared().pick(isNamed ? groups_[group - 1] : groups_.back());
}

char PieceScoreValue::getRandomPieceByScore(int score)
{
    std::string letters;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        // Asks for the value rather than reading a group, so a letter of two groups is found only
        // under its first: English C for 200, not for 250.
        if (getScoreByChar(letter) == score) {
            letters += letter;
        }
    }
    return platform::Random::shared().pick(letters);
}

} // namespace ormelin
