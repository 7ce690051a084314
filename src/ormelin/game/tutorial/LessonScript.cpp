/*
 * Holds the lessons as data, by level number, and turns a step of letters into tiles for the
 * current language. writeScripts() fills the map once; find() gives a level's script and step()
 * one of its steps. word() and placements() both start from spellingOf(), so they agree on the
 * word.
 */
#include "ormelin/game/tutorial/LessonScript.h"

#include "ormelin/language/LanguageData.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace ormelin {

namespace {

using Kind = LessonStep::Kind;
using Cells = std::vector<std::optional<Cell>>;

Cells run(Cell first, Cell direction, size_t length)
{
    // Starts with the first cell, so {2, 3} across with length 3 gives {2, 3}, {3, 3} and {4, 3}.
    Cells cells{first};
    for (Cell cell = first; cells.size() < length;) {
        cell = cell + direction;
        cells.emplace_back(cell);
    }
    return cells;
}

std::map<int, LessonScript> writeScripts()
{
    constexpr Cell ACROSS{1, 0};
    constexpr Cell DOWN{0, 1};
    std::map<int, LessonScript> scripts;
    // The second word crosses the first: HOT puts its H on {2, 3}, and THE runs down through that
    // cell, which is why its middle cell is empty. Each language's pair has to share that letter
    // in the same way.
    scripts[1].steps = {
        {Kind::letters, {1, 0}, {"LAR", "HOT", "MAR", "EIN", "EAU"}, run({2, 3}, ACROSS, 3)},
        {Kind::letters, {1, 2}, {"OLA", "THE", "AMO", "TEE", "SEL"}, {Cell{2, 2}, std::nullopt, Cell{2, 4}}},
        {Kind::button, {5, 1}},
    };
    scripts[3].steps = {
        {Kind::letters, {4, 0}, {"MICO", "FUEL", "MICO", "BIST", "LOUP"}, run({5, 3}, DOWN, 4)},
        {Kind::button, {4, 1}},
    };
    scripts[4].steps = {{Kind::letters, {3, 0}, {"OURo", "GoLD", "TORo", "BRoT", "LIoN"}, run({6, 5}, ACROSS, 4)}};
    scripts[5].steps = {{Kind::button, {2, 0}}};
    scripts[6].steps = {
        {Kind::letters, {6, 0}, {"MAR", "SEA", "SER", "EIS", "MER"}, run({0, 0}, ACROSS, 3)},
        {Kind::end},
    };
    // Its word lies in the top row.
    scripts[6].panelTop = 0.5;
    scripts[10].steps = {{Kind::button, {10, 0}}};
    // The power lessons sit on the levels where PowerTable unlocks those powers: 17, 23, 35 and
    // 53.
    scripts[17].steps = {{Kind::power, {22, 0}}};
    scripts[23].steps = {{Kind::power, {23, 0}}};
    scripts[35].steps = {{Kind::power, {35, 0}}};
    scripts[53].steps = {{Kind::power, {53, 0}}};
    return scripts;
}

std::string_view spellingOf(const LessonStep& step)
{
    const auto& languages = LanguageData::AVAILABLE_LANGUAGES;
    // The language's position in the list picks the spelling; at() throws if that is past the five
    // words.
    return step.words.at(std::ranges::find(languages, LanguageData::LANGUAGE) - languages.begin());
}

char capital(char letter)
{
    return static_cast<char>(std::toupper(letter));
}

} // namespace

std::string LessonStep::word() const
{
    std::string capitals{spellingOf(*this)};
    std::ranges::transform(capitals, capitals.begin(), capital);
    return capitals;
}

std::vector<LessonStep::Placement> LessonStep::placements() const
{
    const std::string_view spelling = spellingOf(*this);
    std::vector<Placement> tiles;
    for (size_t index = 0; index < spelling.size(); ++index) {
        // Each letter needs an entry in `cells`, or at() throws. In level 4, GoLD gives G on {6,
        // 5}, then O on {7, 5} as a blank, because its small letter differs from its capital.
        if (const auto& cell = cells.at(index)) {
            const char letter = capital(spelling[index]);
            tiles.push_back({letter, *cell, letter != spelling[index]});
        }
    }
    return tiles;
}

const LessonScript* LessonScript::find(int levelNumber)
{
    // Built on the first call and not changed after, so the pointers handed out stay valid.
    static const auto scripts = writeScripts();
    const auto found = scripts.find(levelNumber);
    return found == scripts.end() ? nullptr : &found->second;
}

const LessonStep* LessonScript::step(int index) const
{
    return index >= 0 && index < std::ssize(steps) ? &steps[index] : nullptr;
}

} // namespace ormelin
