/*
 * Splits a line into a command and its words, and reads the words as text, JSON or numbers on
 * request. The words are stored as written, quotes included, and their form is checked only when
 * one is read. Reading goes through word, which throws BadUsage for a missing one.
 */
#include "drive/Arguments.h"

#include "platform/core/Json.h"
#include "platform/core/Numbers.h"

#include <cmath>

namespace drive {

using namespace platform;

namespace {

constexpr std::string_view BLANKS = " \t\r\n";
constexpr double LARGEST_NUMBER = 1e10;

// Measures the word at the start of the text: 8 for {"a": 1} x, as the blank inside the braces
// does not split. An open quote or bracket takes in the rest of the line.
size_t wordLength(std::string_view text)
{
    int depth = 0;
    bool isQuoted = false;
    for (size_t index = 0; index < text.size(); ++index) {
        const char letter = text[index];
        if (letter == '"') {
            isQuoted = !isQuoted;
        } else if (isQuoted) {
            // Skips the letter after a backslash, so an escaped quote does not end the string.
            index += letter == '\\';
        } else if (letter == '[' || letter == '{') {
            ++depth;
        } else if (letter == ']' || letter == '}') {
            // A stray closing bracket takes the depth below 0, where blanks still split.
            --depth;
        } else if (depth <= 0 && BLANKS.find(letter) != std::string_view::npos) {
            return index;
        }
    }
    return text.size();
}

} // namespace

// "tap $ok # now" gives the command tap and the word $ok. A # inside a word is kept, as only a
// word's first letter is tested.
Arguments::Arguments(std::string_view line)
{
    for (size_t start; (start = line.find_first_not_of(BLANKS)) != std::string_view::npos && line[start] != '#';) {
        const std::string_view word = line.substr(start, wordLength(line.substr(start)));
        (command_.empty() ? command_ : words_.emplace_back()) = word;
        line.remove_prefix(start + word.size());
    }
}

void Arguments::require(size_t least, size_t most) const
{
    if (count() < least || count() > most) {
        throw BadUsage();
    }
}

const std::string& Arguments::word(size_t index) const
{
    if (index >= count()) {
        throw BadUsage();
    }
    return words_[index];
}

std::string Arguments::text(size_t index) const
{
    // Parsing a quoted word as JSON also resolves its escapes.
    return word(index).starts_with('"') ? json(index).toText() : word(index);
}

Value Arguments::json(size_t index) const
{
    return parseJson(word(index));
}

double Arguments::number(size_t index) const
{
    const auto number = parseNumber(word(index));
    // Written as a negation so that NaN, for which every comparison is false, is refused too.
    if (!number || !(std::abs(*number) <= LARGEST_NUMBER)) {
        throw std::invalid_argument(word(index) + " is not a usable number");
    }
    return *number;
}

double Arguments::seconds(size_t index) const
{
    if (number(index) < 0) {
        throw std::invalid_argument("time cannot run back");
    }
    return number(index);
}

std::vector<std::string> Arguments::texts() const
{
    std::vector<std::string> texts;
    for (size_t index = 0; index < count(); ++index) {
        texts.push_back(text(index));
    }
    return texts;
}

} // namespace drive
