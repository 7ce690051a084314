#pragma once

#include <filesystem>
#include <string>

namespace support {

struct ShellResult {
    // -1 when a signal ended it.
    int status = 0;
    std::string output;
};

// Runs a command line and collects its standard output.
ShellResult runShell(const std::string& command);

// One of the project's programs, quoted for a command line.
std::string program(const std::string& name);

std::string shellQuoted(const std::string& word);

} // namespace support
