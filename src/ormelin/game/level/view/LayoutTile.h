#pragma once

#include <string_view>

namespace ormelin {

// The tile that a cell's code asks for. docs/levels.md has the grammar.
struct LayoutTile {
    enum class Kind { none, letter, randomLetter, box, chainedBox, hat, hole };

    static LayoutTile read(std::string_view code);

    Kind kind = Kind::none;
    char letter = 0;
    // The value group of a random letter.
    int group = 0;
    int multiplier = 0;
    bool isIlusion = false;
    bool isBomb = false;
    bool isBombIlusion = false;
    int bombMoves = 0;

    bool operator==(const LayoutTile&) const = default;
};

} // namespace ormelin
