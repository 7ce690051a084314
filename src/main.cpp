/*
 * Reads the command line into the host options and runs the game's launch in a window. A status
 * from the parser ends the program early, and a std::exception becomes a line on stderr and
 * EXIT_FAILURE.
 */
#include "ormelin/Launch.h"
#include "platform/host/CommandLine.h"
#include "platform/host/WindowHost.h"

#include <fmt/core.h>

int main(int argc, char** argv)
{
    platform::HostOptions options;
    platform::CommandLine commandLine("ormelin", "Ormelin, a word-puzzle game.");
    options.addTo(commandLine);
    commandLine.addArgument("LINK", "A deep link to open", options.link);
    // The range starts at argv + 1 to leave out the program's own name.
    if (const auto status = commandLine.parse({argv + 1, argv + argc})) {
        return *status;
    }
    try {
        return platform::runInWindow(options, ormelin::launch);
    } catch (const std::exception& error) {
        fmt::print(stderr, "ormelin: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
