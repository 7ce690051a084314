#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// A program's options. It answers --help and --version, and a bad option with one line.
class CommandLine {
public:
    // Refuses a value by throwing.
    using Reader = std::function<void(const std::string&)>;

    CommandLine(const std::string& program, const std::string& description);
    ~CommandLine();

    void addFlag(const std::string& name, const std::string& help, bool& isSet);

    // An option that is given several times is read each time.
    void addOption(const std::string& name, const std::string& valueName, const std::string& help, Reader read);
    void addArgument(const std::string& name, const std::string& help, std::string& value);

    // Takes the arguments after the program's name. Gives the status to end with, when the program is not to go on.
    std::optional<int> parse(std::vector<std::string> arguments);

private:
    struct Parser;
    std::unique_ptr<Parser> parser_;
};

} // namespace platform
