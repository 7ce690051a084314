#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Value.h"

#include <stdexcept>

namespace drive {

// Thrown for a command with too few words or too many. The answer then shows the command's usage.
class BadUsage : public std::runtime_error {
public:
    BadUsage() : std::runtime_error("wrong number of words") {}
};

// One line of a script: a command and its words. Blanks inside quotes or brackets do not split, so a piece of JSON
// is one word; a word that begins with # begins a comment.
class Arguments {
public:
    explicit Arguments(std::string_view line);

    // Empty for a line that holds nothing.
    const std::string& command() const { return command_; }

    size_t count() const { return words_.size(); }
    void require(size_t least, size_t most) const;
    void require(size_t exactly) const { require(exactly, exactly); }

    // These count from 0, after the command. They throw for a word that is missing or of the wrong form.
    const std::string& word(size_t index) const;
    std::string text(size_t index) const; // without its quotes, if it has any
    platform::Value json(size_t index) const;
    double number(size_t index) const;
    double seconds(size_t index) const;
    platform::Point point(size_t index) const { return {number(index), number(index + 1)}; }

    std::vector<std::string> texts() const;

private:
    std::string command_;
    std::vector<std::string> words_;
};

} // namespace drive
