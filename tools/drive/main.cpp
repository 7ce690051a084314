/*
 * Runs the drive from its command line: options first, then either the monkey or a script, with an
 * exception turned into one line on stderr and a failing status.
 */
#include "drive/ScriptRunner.h"
#include "drive/monkey/Monkey.h"

#include <fmt/core.h>

#include <fstream>
#include <iostream>

int main(int argc, char** argv)
{
    try {
        drive::DriveOptions options;
        if (const auto status = options.parse({argv + 1, argv + argc})) {
            return *status;
        }
        // As the window does, the drive writes money as the locale of its environment says.
        options.money = platform::readMoneyFormat(platform::moneyLocaleName());
        std::ifstream file(options.script);
        // An empty name means standard input and needs no file. A directory is asked about apart,
        // since opening one as a stream can succeed.
        if (!options.script.empty() && (!file || std::filesystem::is_directory(options.script))) {
            throw std::runtime_error("cannot read " + options.script);
        }
        if (options.monkeySteps) {
            return drive::Monkey(options).run();
        }
        return drive::ScriptRunner(options).runScript(options.script.empty() ? std::cin : file);
    } catch (const std::exception& error) {
        fmt::print(stderr, "ormelin-drive: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
