/*
 * Turns the command line of ormelin-drive into the fields of DriveOptions. A plain run needs one
 * pass. A journey or replay needs three: one to learn the script, one over the options written in
 * that script, and one more over the command line. The fields keep their values from pass to pass,
 * so later passes override earlier ones. The read functions give an option's value or throw
 * std::invalid_argument with what was wrong.
 */
#include "drive/DriveOptions.h"

#include "drive/Arguments.h"
#include "platform/core/Errors.h"
#include "platform/core/Files.h"
#include "platform/core/Json.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"
#include "platform/host/CommandLine.h"

#include <charconv>
#include <fmt/core.h>

namespace drive {

using namespace platform;
namespace fs = std::filesystem;

namespace {

uint64_t readWholeNumber(const std::string& text)
{
    uint64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars stops at the first letter that is no digit, so "12x" ends at x and is refused.
    // Empty text, a minus sign and a number beyond 64 bits are reported in error.
    if (error != std::errc() || *end != '\0') {
        throw std::invalid_argument("expected a whole number");
    }
    return number;
}

Date readDate(const std::string& text)
{
    const auto date = Date::parse(text);
    if (!date) {
        throw std::invalid_argument("expected a time such as 2026-03-01T12:00:00");
    }
    return *date;
}

// With the folder tests, "7=boards/a.json" gives 7 and the absolute path of tests/boards/a.json.
// An absolute path in the text replaces the folder, and an empty folder means the current one.
std::pair<int, fs::path> readLevelFile(const std::string& text, const fs::path& folder)
{
    const size_t equals = text.find('=');
    const int id = toInt(text.substr(0, equals));
    if (equals == std::string::npos || id < 1) {
        throw std::invalid_argument("expected a level id, = and a path");
    }
    const fs::path file = fs::absolute(folder / text.substr(equals + 1));
    if (!fs::is_regular_file(file)) {
        throw std::invalid_argument("there is no file " + file.string());
    }
    Value level;
    try {
        // Parsed only to find faults early; the caller gets the path, not the content.
        level = parseJson(readFile(file).value_or(""));
    } catch (const FormatError& error) {
        throw std::invalid_argument(fmt::format("{}: {}", file.string(), error.what()));
    }
    // The game files a level under the id it reads inside, so another id would leave level ID without its board. A
    // file without an id, or with other faults, is left to the game, which reports it as it would a shipped one.
    if (const Value& inside = level["id"]; !inside.isNone() && toInt(inside.toText()) != id) {
        throw std::invalid_argument(fmt::format("{} is level {}, not {}", file.string(), inside.toText(), id));
    }
    return {id, file};
}

// The words of the lines "# options: ...".
std::vector<std::string> optionsIn(const fs::path& script)
{
    std::vector<std::string> words;
    for (const std::string& line : text::split(readFile(script).value_or(""), "\n")) {
        if (line.starts_with("# options:")) {
            // The # is cut off, or Arguments would take the whole line as a comment. In "#
            // options: --seed 7" the word "options:" then becomes the command, and --seed and 7
            // are the words. Several such lines add up, wherever they stand in the script.
            const auto more = Arguments(line.substr(1)).texts();
            words.insert(words.end(), more.begin(), more.end());
        }
    }
    return words;
}

} // namespace

std::optional<int> DriveOptions::parse(const std::vector<std::string>& arguments)
{
    // Ends here with a status, or when the options are neither for a journey nor for a replay.
    if (const auto status = parse(arguments, {}); status || !(isJourney || isReplay)) {
        return status;
    }
    // Comes after the first pass, which tells the kind of run, and before the other two, so that
    // --pixels in the script or on the command line can turn drawing on again.
    drawsPixels = false;
    if (const auto status = parse(optionsIn(script), fs::path(script).parent_path())) {
        return status;
    }
    // Again, so that the command line has the last word.
    return parse(arguments, {});
}

// One pass over one list of options. The folder is the base for relative paths of level files: the
// script's own for options from a script, empty for the command line.
std::optional<int> DriveOptions::parse(const std::vector<std::string>& arguments, const fs::path& folder)
{
    // Local, so it counts for this pass only and does not carry over into the next.
    bool noPixels = false;
    CommandLine commandLine("ormelin-drive",
                            "Plays Ormelin without a window. The command \"help\" lists the commands.");
    addTo(commandLine);
    commandLine.addOption("--seed", "N", "The seed of all chance",
                          [this](const std::string& text) { seed = readWholeNumber(text); });
    commandLine.addOption("--now", "TIME", "The wall clock at the start, such as 2026-03-01T12:00:00",
                          [this](const std::string& text) { now = readDate(text); });
    commandLine.addOption("--level-file", "ID=PATH", "Play this file in place of a shipped level",
                          [&](const std::string& text) {
                              const auto [id, file] = readLevelFile(text, folder);
                              // A later file for the same id replaces the earlier one, so the
                              // command line's wins over the script's.
                              levelFiles[id] = file;
                          });
    commandLine.addFlag("--no-pixels", "Draw nothing, which is much faster", noPixels);
    commandLine.addFlag("--pixels", "Draw, even in a journey", drawsPixels);
    commandLine.addFlag("--journey", "Take the script's own options, draw nothing, stop at the first failure",
                        isJourney);
    commandLine.addFlag("--replay", "Play a monkey's run again; stop at the first digest that differs", isReplay);
    commandLine.addOption("--monkey", "STEPS", "Play at random after the script, if any; print the script of the run",
                          [this](const std::string& text) { monkeySteps = readWholeNumber(text); });
    commandLine.addArgument("SCRIPT", "One command a line; by default standard input", script);

    const auto status = commandLine.parse(arguments);
    // Has to follow the parse, which fills both flags; within one pass --no-pixels beats --pixels,
    // in whichever order they come.
    drawsPixels = drawsPixels && !noPixels;
    return status;
}

} // namespace drive
