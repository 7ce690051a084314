/*
 * Indexes a level's tiles by cell so that the rules can look them up directly. add() puts each
 * tile in tiles_, but only those on the board get a slot.
 */
#include "ormelin/game/level/rules/Board.h"

#include "ormelin/game/level/LevelModel.h"

namespace ormelin {

Board::Board(const LevelModel& level) : level_(level), slots_(static_cast<size_t>(level.col * level.row)) {}

void Board::add(PieceModel& tile)
{
    tiles_.push_back(&tile);
    if (!level_.contains(tile.grid)) {
        return;
    }
    Slot& slot = slots_[indexOf(tile.grid)];
    // The first tile on a cell wins. If a hat is added and then a letter, first is the hat and
    // firstButHats the letter.
    if (!slot.first) {
        slot.first = &tile;
    }
    if (!slot.firstButHats && !tile.isHat) {
        slot.firstButHats = &tile;
    }
}

PieceModel* Board::at(Cell cell) const
{
    return level_.contains(cell) ? slots_[indexOf(cell)].first : nullptr;
}

PieceModel* Board::atIgnoringHats(Cell cell) const
{
    return level_.contains(cell) ? slots_[indexOf(cell)].firstButHats : nullptr;
}

bool Board::hasBoxAt(Cell cell) const
{
    const PieceModel* tile = at(cell);
    return tile && tile->isBox;
}

// Counts row by row: with 9 columns, cell (2, 1) is slot 11. The cell must be on the board, which
// callers test first.
size_t Board::indexOf(Cell cell) const
{
    return static_cast<size_t>(cell.y) * level_.col + cell.x;
}

} // namespace ormelin
