#pragma once

#include <array>

namespace ormelin {

// A cell of the board: x is the column and y the row, from 0 at the top left. The default lies on no board.
struct Cell {
    int x = -1;
    int y = -1;

    constexpr Cell left() const { return {x - 1, y}; }
    constexpr Cell right() const { return {x + 1, y}; }
    constexpr Cell above() const { return {x, y - 1}; }
    constexpr Cell below() const { return {x, y + 1}; }
    constexpr std::array<Cell, 4> neighbours() const { return {left(), right(), above(), below()}; }

    constexpr Cell operator+(Cell step) const { return {x + step.x, y + step.y}; }
    bool operator==(const Cell&) const = default;
};

} // namespace ormelin
