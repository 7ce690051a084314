// The level being played.

#include "drive/Session.h"
#include "ormelin/game/level/LevelController.h"
#include "ormelin/game/level/LevelModel.h"
#include "ormelin/game/level/LevelView.h"
#include "ormelin/game/level/data/MobileLevelDataView.h"
#include "ormelin/game/level/model/CellCode.h"
#include "ormelin/game/level/piece/PieceView.h"

#include <algorithm>

namespace drive {

using namespace ormelin;

namespace {

char signOf(const PieceModel& tile)
{
    // The order of the tests decides for a piece of several kinds: a hole piece is shown as one
    // even if it is a box too, and a box hides its letter.
    if (tile.isHolePiece) {
        return tile.isHat ? '^' : 'v';
    }
    if (tile.isBox) {
        return '#';
    }
    // A blank that has been given a letter is still shown as a blank.
    return tile.letter == PieceModel::USED_BLANK ? PieceModel::BLANK : tile.letter;
}

// Those that do not lie on the board, in the order of their slots.
std::string lettersOf(Pieces tiles, const LevelView& view)
{
    // The list was passed by value, so the erasing leaves the view's own pieces alone.
    std::erase_if(tiles, [&](const PiecePtr& tile) { return std::ranges::count(view.vPiecesGrid, tile) > 0; });
    // Empty slots leave no gap: tiles from slots 0, 2 and 4 give three letters, and the third is
    // in slot 4. The index in the text is therefore not the SLOT of a "hand:SLOT" place.
    std::ranges::stable_sort(tiles, {}, [](const PiecePtr& tile) { return tile->firstGrid.x; });
    std::string letters;
    for (const PiecePtr& tile : tiles) {
        letters += signOf(*tile);
    }
    return letters;
}

List boardOf(const LevelModel& level, const LevelView& view)
{
    std::vector<std::string> rows(level.row, std::string(level.col, '.'));
    for (const PiecePtr& tile : view.vPiecesGrid) {
        // Pieces off the board would index outside the rows, so they are passed over. Rows come
        // first: a tile in column 3 of row 1 is rows[1][3].
        if (level.contains(tile->grid)) {
            rows[tile->grid.y][tile->grid.x] = signOf(*tile);
        }
    }
    return toList(rows);
}

Value describeLevel(Session&)
{
    const LevelController& levels = LevelController::getInstance();
    // The view is what tells that a level is being played; the model is read only after this test.
    if (!levels.view) {
        return {};
    }
    const LevelModel& level = *levels.currLevelModel;
    List goals;
    for (const LevelGoalModel& goal : level.vGoals) {
        goals.emplace_back(Record{{"type", goal.type}, {"current", goal.current}, {"amount", goal.amount}});
    }
    // The digest takes "hand" as it is and hashes "board", so a change to either form makes
    // earlier recordings differ.
    return Record{{"id", toInt(level.id)},
                  {"moves", level.challengeCurrentValue()},
                  {"points", level.currentPoints},
                  {"stars", levels.data->getStarsAmount()},
                  {"hand", lettersOf(levels.view->vPieces, *levels.view)},
                  {"extra", lettersOf(levels.view->vPiecesExtra, *levels.view)},
                  {"goals", goals},
                  {"board", boardOf(level, *levels.view)}};
}

const StateField LEVEL{"level", describeLevel};

} // namespace

} // namespace drive
