/*
 * Reads the code of a cell into a plan for its tile. Holes, hats and boxes are recognised first
 * and return at once; only letters go on to have digits and a bomb mark read.
 */
#include "ormelin/game/level/view/LayoutTile.h"

#include "ormelin/game/level/model/CellCode.h"

#include <charconv>

namespace ormelin {

namespace {

int digitAt(std::string_view code, size_t index)
{
    // A missing or other character counts as 0, so "A" has multiplier 0, "A3" has 3, and "l25" has
    // group 2 and multiplier 5.
    return index < code.size() && code[index] >= '0' && code[index] <= '9' ? code[index] - '0' : 0;
}

void readBomb(std::string_view code, LayoutTile& tile)
{
    const size_t mark = code.find('x');
    if (mark == std::string_view::npos) {
        return;
    }
    const std::string_view suffix = code.substr(mark + 1);
    tile.isBomb = true;
    tile.isBombIlusion = suffix.starts_with('m');
    if (!suffix.empty()) {
        // The number starts after the suffix's first character: "Axm12" gives an illusion bomb
        // with 12 moves. Without digits there, bombMoves stays 0.
        std::from_chars(suffix.data() + 1, suffix.data() + suffix.size(), tile.bombMoves);
    }
}

} // namespace

LayoutTile LayoutTile::read(std::string_view code)
{
    if (code == CellCode::HOLE) {
        return {.kind = Kind::hole, .letter = 'v'};
    }
    if (code == CellCode::HAT) {
        return {.kind = Kind::hat, .letter = 'A'};
    }
    if (code.starts_with(CellCode::BOX)) {
        return {.kind = Kind::box};
    }
    if (code.starts_with(CellCode::CHAINED_BOX)) {
        return {.kind = Kind::chainedBox};
    }

    LayoutTile tile;
    const char first = code.empty() ? 0 : code.front();
    if (first == 'l' || first == 'i') {
        tile = {.kind = Kind::randomLetter,
                .group = digitAt(code, 1),
                .multiplier = digitAt(code, 2),
                .isIlusion = first == 'i'};
    } else if (first >= 'A' && first <= 'Z') {
        tile = {.kind = Kind::letter, .letter = first, .multiplier = digitAt(code, 1)};
    } else {
        // Any other code, the empty one included, leaves the kind at none, and no bomb is looked
        // for.
        return tile;
    }
    readBomb(code, tile);
    return tile;
}

} // namespace ormelin
