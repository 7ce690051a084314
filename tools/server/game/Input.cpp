/*
 * Reads single fields out of a call's record and throws a Refusal that names the key when a field
 * does not fit.
 */
#include "server/game/Input.h"

#include <fmt/core.h>

#include <charconv>

namespace server::input {

namespace {

constexpr size_t LONGEST_TEXT = 256;

void require(bool isSound, std::string_view key)
{
    if (!isSound) {
        throw Refusal(fmt::format("{} is missing or malformed", key));
    }
}

} // namespace

int integer(const Value& fields, std::string_view key, int least, int most)
{
    const std::string digits = text(fields, key);
    const char* const last = digits.data() + digits.size();
    double number = 0;
    const auto [end, error] = std::from_chars(digits.data(), last, number);
    // The whole text must be a number, so "12x" fails but "1e3" is 1000. The range is tested
    // before the cast, which is undefined for a double that no int can hold. 2.5 fails because
    // int(2.5) is 2.
    require(error == std::errc() && end == last && number >= least && number <= most && number == int(number), key);
    return int(number);
}

int count(const Value& fields, std::string_view key, int most)
{
    // Just an absent or none field counts as 0; an empty text still goes to integer and is
    // refused.
    return fields[key].isNone() ? 0 : integer(fields, key, 0, most);
}

std::string text(const Value& fields, std::string_view key)
{
    require(fields[key].isText() || fields[key].isNumber(), key);
    std::string text = fields[key].toText();
    require(!text.empty() && text.size() <= LONGEST_TEXT, key);
    return text;
}

// The result refers into `fields`, which must outlive it.
const Value& record(const Value& fields, std::string_view key)
{
    require(fields[key].isRecord(), key);
    return fields[key];
}

const List& list(const Value& fields, std::string_view key, size_t longest)
{
    require(fields[key].isList() && fields[key].size() <= longest, key);
    return fields[key].list();
}

} // namespace server::input
