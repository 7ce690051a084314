/*
 * Reads the bot's command line into the fields of BotOptions. Each option has a callback that
 * checks its text and sets one field, and a bad value throws std::invalid_argument. The result is
 * an exit status when the program should end at once, and empty when it should go on and play.
 */
#include "bot/BotOptions.h"

#include "ormelin/data/LevelData.h"
#include "ormelin/language/LanguageData.h"
#include "platform/core/Text.h"
#include "platform/host/CommandLine.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <climits>

namespace drive::bot {

using namespace platform;

namespace {

constexpr int LAST_LEVEL = ormelin::LevelData::DEFAULT_MAX_LEVEL;

// Both limits are allowed. The whole text has to be a number, so "", "12x", "+5" and " 5" are
// refused, as is a number too big for an int.
int readNumber(std::string_view text, int least, int most)
{
    int number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    if (error != std::errc{} || end != text.end() || number < least || number > most) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a number from {} to {}", text, least, most));
    }
    return number;
}

// "3-5,8" gives 3, 4, 5, 8. Order and repeats are kept, so "2,2" lists level 2 twice.
std::vector<int> readLevels(const std::string& ranges)
{
    std::vector<int> levels;
    for (const std::string& range : text::split(ranges, ",")) {
        const size_t dash = range.find('-');
        const int first = readNumber(range.substr(0, dash), 1, LAST_LEVEL);
        // The first level is the least allowed for the last, so "5-3" throws instead of giving no
        // levels. Without a dash, the substr above has taken the whole text.
        const int last = dash == std::string::npos ? first : readNumber(range.substr(dash + 1), first, LAST_LEVEL);
        for (int level = first; level <= last; ++level) {
            levels.push_back(level);
        }
    }
    return levels;
}

// Gives back the very reference it was passed, so the result lives only as long as the caller's
// text.
template <class Choices>
const std::string& oneOf(const std::string& value, const Choices& choices)
{
    if (std::ranges::count(choices, value) == 0) {
        throw std::invalid_argument(fmt::format("\"{}\" is not one of the choices", value));
    }
    return value;
}

} // namespace

std::optional<int> BotOptions::parse(std::vector<std::string> arguments)
{
    using Text = const std::string&;
    CommandLine line("ormelin-bot", "Plays levels in the real game, without gold, powers or boosters.");
    line.addOption("--levels", "A-B", "The levels; ranges can be joined by commas",
                   [this](Text text) { levels = readLevels(text); });
    line.addOption("--language", "CODE", "pt, en (the default), es, de or fr",
                   [this](Text text) { language = oneOf(text, ormelin::LanguageData::AVAILABLE_LANGUAGES); });
    line.addOption("--plays", "N", "Plays of each level", [this](Text text) { plays = readNumber(text, 1, INT_MAX); });
    line.addOption("--seed", "N", "The same seed gives the same plays",
                   [this](Text text) { seed = readNumber(text, 0, INT_MAX); });
    line.addOption("--player", "casual|strong", "Common words and 30 moves looked at (the default), or all of both",
                   [this](Text text) {
                       isStrong = oneOf(text, std::array{"casual", "strong"}) == "strong";
                   });
    line.addOption("--jobs", "N", "Levels played side by side", [this](Text text) { jobs = readNumber(text, 1, 256); });
    line.addOption("--level-dir", "DIR", "Takes the level files from there", [this](Text text) { levelFolder = text; });
    line.addOption("--until-stars", "N", "Leaves a level after the first win with that many stars",
                   [this](Text text) { enoughStars = readNumber(text, 0, 3); });
    line.addFlag("--details", "Lists every play under \"results\"", listsPlays);
    // Comes before the check for levels, so a command line that ends the program by itself is not
    // refused for lacking them.
    if (const auto status = line.parse(std::move(arguments))) {
        return status;
    }
    if (levels.empty()) {
        throw std::invalid_argument("--levels is required");
    }
    return std::nullopt;
}

} // namespace drive::bot
