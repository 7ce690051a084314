/*
 * Runs shell commands for tests and builds the words of such commands, quoted so that the shell
 * takes them literally.
 */
#include "support/Shell.h"

#include "platform/core/Files.h"
#include "platform/core/Text.h"

#include <sys/wait.h>

namespace support {

ShellResult runShell(const std::string& command)
{
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) {
        throw std::runtime_error("cannot run " + command);
    }
    ShellResult result;
    // An int, since a char could not tell the byte 0xFF from EOF.
    for (int byte; (byte = std::fgetc(pipe)) != EOF;) {
        result.output += static_cast<char>(byte);
    }
    const int status = ::pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

std::string program(const std::string& name)
{
    return shellQuoted(platform::Paths::executable().parent_path().parent_path() / "bin" / name);
}

std::string shellQuoted(const std::string& word)
{
    // Each inner quote closes the word, adds an escaped quote and opens it again: it's becomes
    // 'it'\''s'.
    return "'" + platform::text::replaceAll(word, "'", "'\\''") + "'";
}

} // namespace support
