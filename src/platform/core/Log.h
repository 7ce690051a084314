#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>

// Lines on standard error. By custom they begin with the writer's class name in square brackets.
namespace platform::log {

enum class Level { debug, warning, error };

void setVerbose(bool verbose);
bool isVerbose();
void write(Level level, std::string_view line);

// The text with the value of every "access_token" hidden, be it in JSON or in a query string.
std::string maskSecrets(std::string_view text);

// Written only with --verbose.
template <class... Args>
void debug(fmt::format_string<Args...> format, Args&&... args)
{
    if (isVerbose()) {
        write(Level::debug, fmt::vformat(format, fmt::make_format_args(args...)));
    }
}

template <class... Args>
void warning(fmt::format_string<Args...> format, Args&&... args)
{
    write(Level::warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

} // namespace platform::log
