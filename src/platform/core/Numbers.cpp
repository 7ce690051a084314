/*
 * Turns doubles into integers and numbers into text and back, with a set result where a plain cast
 * would be undefined.
 */
#include "platform/core/Numbers.h"

#include "platform/core/Text.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <limits>

namespace platform {

namespace {

template <class Integer>
Integer cut(double number)
{
    using Limits = std::numeric_limits<Integer>;
    // Not-a-number fails both comparisons below and would reach the cast.
    if (std::isnan(number)) {
        return 0;
    }
    // As a double, the int64_t maximum rounds up to 2^63, which does not fit, so equality counts
    // as too large.
    if (number >= static_cast<double>(Limits::max())) {
        return Limits::max();
    }
    return number <= static_cast<double>(Limits::min()) ? Limits::min() : static_cast<Integer>(number);
}

} // namespace

int toInt(double number)
{
    return cut<int>(number);
}

int64_t toInt64(double number)
{
    return cut<int64_t>(number);
}

std::optional<double> parseNumber(std::string_view text)
{
    text = text::trim(text);
    // from_chars takes a minus sign but no plus.
    if (text.starts_with('+')) {
        text.remove_prefix(1);
    }
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // "12px" stops before the end, and "inf" is read but not finite: neither is a number here.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) {
        return std::nullopt;
    }
    return number;
}

int toInt(std::string_view text)
{
    return toInt(parseNumber(text).value_or(0));
}

std::string numberToText(double number)
{
    if (std::isnan(number)) {
        return "NaN";
    }
    // Negative zero equals 0 and so loses its sign.
    return fmt::format("{}", number == 0 ? 0.0 : number);
}

} // namespace platform
