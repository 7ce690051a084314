/*
 * Makes each code from a row letter, T or B, and then a column letter, L or R, leaving out the
 * letter of a middle row or column.
 */
#pragma once

#include <string_view>

namespace velloqengine {

// The codes of a picture's nine registration points.
struct RegisterPoint {
    static constexpr std::string_view TOP_LEFT = "TL";
    static constexpr std::string_view TOP = "T";
    static constexpr std::string_view TOP_RIGHT = "TR";
    static constexpr std::string_view LEFT = "L";
    // The middle of both row and column would leave no letter, so it has its own.
    static constexpr std::string_view CENTER = "C";
    static constexpr std::string_view RIGHT = "R";
    static constexpr std::string_view BOTTOM_LEFT = "BL";
    static constexpr std::string_view BOTTOM = "B";
    static constexpr std::string_view BOTTOM_RIGHT = "BR";
};

} // namespace velloqengine
