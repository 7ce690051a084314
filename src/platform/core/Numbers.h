#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Cuts toward zero. Not-a-number gives 0; what does not fit gives the nearest limit.
int toInt(double number);
int64_t toInt64(double number);

// Half of a whole number, cut toward zero: layouts halve whole pixels on purpose, and keep them whole.
constexpr int halfOf(int whole)
{
    return whole / 2;
}

// The decimal number that the whole text spells, blanks around it aside.
std::optional<double> parseNumber(std::string_view text);

// Like toInt of parseNumber; empty or unreadable text is 0.
int toInt(std::string_view text);

// The shortest text that reads back as the number; a whole number has no point.
std::string numberToText(double number);

} // namespace platform
