/*
 * Wraps the CLI11 parser so that its types stay out of the header. Options are registered first,
 * each with a place or a reader for its value, and parse() then fills them in. It turns the
 * parser's exceptions into an exit status, or into nothing when the program is to go on.
 */
#include "platform/host/CommandLine.h"

#include "platform/host/Application.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace platform {

namespace {

constexpr int BAD_USAGE = 2;

} // namespace

struct CommandLine::Parser {
    CLI::App app;
};

CommandLine::CommandLine(const std::string& program, const std::string& description)
    : parser_(new Parser{CLI::App(description, program)})
{
    parser_->app.set_version_flag("--version", program + " " + Application::version());
}

// Defined here because unique_ptr needs the complete Parser to delete it.
CommandLine::~CommandLine() = default;

void CommandLine::addFlag(const std::string& name, const std::string& help, bool& isSet)
{
    // Held by reference: the flag must outlive parse().
    parser_->app.add_flag_callback(
        name, [&isSet] { isSet = true; }, help);
}

void CommandLine::addOption(const std::string& name, const std::string& valueName, const std::string& help, Reader read)
{
    const auto readAll = [name, read = std::move(read)](const CLI::results_t& values) {
        try {
            // Gets the values of all occurrences at once, in order, and reads them one by one.
            std::for_each(values.begin(), values.end(), read);
        } catch (const std::exception& error) {
            // As a ParseError, the reader's refusal reaches the handler in parse() and is reported
            // there.
            throw CLI::ValidationError(name, error.what());
        }
        return true;
    };
    parser_->app.add_option(name, readAll, help)->type_name(valueName)->take_all();
}

void CommandLine::addArgument(const std::string& name, const std::string& help, std::string& value)
{
    parser_->app.add_option(name, value, help)->type_name("");
}

std::optional<int> CommandLine::parse(std::vector<std::string> arguments)
{
    try {
        // The parser takes them from the back.
        std::reverse(arguments.begin(), arguments.end());
        parser_->app.parse(arguments);
        // Requests for help or the version arrive as exceptions too. Success derives from
        // ParseError, so it has to be caught first.
        return std::nullopt;
    } catch (const CLI::Success& request) {
        return parser_->app.exit(request);
    } catch (const CLI::ParseError& error) {
        std::cerr << parser_->app.get_name() << ": " << error.what() << '\n';
        return BAD_USAGE;
    }
}

} // namespace platform
