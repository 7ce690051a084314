#pragma once

#include <string_view>

namespace ormelin {

// The codes of a layout's cells that the rules know by name. docs/levels.md has the whole grammar.
struct CellCode {
    static constexpr std::string_view EMPTY = "0";
    static constexpr std::string_view GAP = "x";
    static constexpr std::string_view GAP_ABOVE_BOARD = "^";
    static constexpr std::string_view START = "s";
    static constexpr std::string_view BOX = "b";
    static constexpr std::string_view CHAINED_BOX = "c";
    static constexpr std::string_view HOLE = "v";
    static constexpr std::string_view HAT = "va";

    static constexpr bool isGap(std::string_view code) { return code == GAP || code == GAP_ABOVE_BOARD; }
};

} // namespace ormelin
