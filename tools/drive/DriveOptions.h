#pragma once

#include "platform/host/HeadlessHost.h"

#include <map>

namespace drive {

struct DriveOptions : platform::HeadlessOptions {
    // Files that take the place of shipped levels, by level id.
    std::map<int, std::filesystem::path> levelFiles;

    // Empty for standard input.
    std::string script;

    // A journey stops at its first failure.
    bool isJourney = false;

    // A monkey's run played again: its commands may fail as they did then, but a digest that differs stops it.
    bool isReplay = false;

    // How many random steps follow the script; none without --monkey.
    std::optional<uint64_t> monkeySteps;

    // Where the stand-in server writes its calls, once a script has started one.
    std::filesystem::path serverLog;

    // Reads the command line and, for a journey or a replay, the script's own options. Gives the status to end with,
    // when the program is not to go on.
    std::optional<int> parse(const std::vector<std::string>& arguments);

private:
    std::optional<int> parse(const std::vector<std::string>& arguments, const std::filesystem::path& folder);
};

} // namespace drive
