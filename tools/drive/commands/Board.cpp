// Touches aimed at the places of a level, and what the state's `level` leaves out.

#include "drive/Session.h"
#include "drive/TilePlacer.h"
#include "ormelin/data/LevelData.h"
#include "ormelin/game/level/LevelController.h"
#include "ormelin/game/level/LevelView.h"
#include "ormelin/game/level/mechanics/LevelFireworksUtil.h"
#include "ormelin/game/level/piece/PieceView.h"
#include "ormelin/game/level/view/MobileLevelBagView.h"
#include "ormelin/game/level/view/MobileLevelGridView.h"
#include "ormelin/game/level/view/PieceFrogController.h"
#include "platform/gpu/Sprite.h"

#include <cmath>

namespace drive {

using namespace ormelin;

namespace {

// Scans row by row, so the first cell is in the lowest row number and, within it, the lowest
// column. Without a frog controller the list is empty.
std::vector<Cell> owlCells(const LevelView& view)
{
    std::vector<Cell> cells;
    for (int y = 0; view.frog && y < LevelData::ROW; ++y) {
        for (int x = 0; x < LevelData::COL; ++x) {
            if (view.frog->hasOwlsOnPoint({x, y})) {
                cells.push_back({x, y});
            }
        }
    }
    return cells;
}

Point centerOfSlot(const LevelView& view, int slot)
{
    // Half a tile in both directions leads from the slot's position to the middle of the tile in
    // it.
    const double half = LevelData::SCALE_NORMAL / 2.0;
    return view.slotPosition(slot) + Point{half, half};
}

// "3,4" is a cell; the others are "hand:SLOT", "pouch:SLOT", "extra" and "owl".
Point pointOf(const std::string& place)
{
    const LevelView& view = TilePlacer::currentView();
    // Cells are tried first, as they are the only places written with a comma.
    if (const auto cell = text::split(place, ","); cell.size() == 2) {
        return TilePlacer::centerOfCell({toInt(cell[0]), toInt(cell[1])});
    }
    const auto parts = text::split(place, ":");
    // A place without a number gets slot -1, which rules out both the hand and the pouch, so a
    // bare "hand" ends in the error below.
    const int slot = parts.size() == 2 ? toInt(parts[1]) : -1;
    if (slot >= 0 && parts[0] == "hand") {
        return centerOfSlot(view, slot);
    }
    // The pouch exists only in some levels, hence the test for the bag before its pieces are
    // counted.
    if (slot >= 0 && parts[0] == "pouch" && view.bag && slot < std::ssize(view.bag->vPieces)) {
        return TilePlacer::centerOfHome(*view.bag->vPieces[slot]);
    }
    // Only the last of the extra pieces can be aimed at.
    if (place == "extra" && !view.vPiecesExtra.empty()) {
        return TilePlacer::centerOfHome(*view.vPiecesExtra.back());
    }
    if (const auto owls = owlCells(view); place == "owl" && !owls.empty()) {
        return TilePlacer::centerOfCell(owls.front());
    }
    throw std::runtime_error("the level has no place " + place);
}

void carry(Session& session, const Arguments& words)
{
    words.require(2);
    // Both places are looked up before the drag begins, so an unknown one throws with no finger on
    // the screen.
    session.driver.drag(pointOf(words.text(0)), pointOf(words.text(1)));
}

void hold(Session& session, const Arguments& words)
{
    words.require(2);
    // The target is worked out before the press, while the board is still as the script saw it,
    // and a wrong name throws before the finger is down.
    const Point target = pointOf(words.text(1));
    session.driver.host().press(pointOf(words.text(0)));
    session.driver.runFrames();
    session.driver.host().move(target);
    // The finger stays down when the command ends, so that the state can be read in the middle of
    // a drag. "finger up X Y" lets go.
    session.driver.runFrames(2);
}

void touch(Session& session, const Arguments& words)
{
    words.require(1);
    session.driver.tap(pointOf(words.text(0)));
}

void place(Session& session, const Arguments& words)
{
    words.require(4);
    const std::string& direction = words.word(3);
    // The direction is checked before the word is touched, so a misspelt one leaves the board as
    // it was.
    if (direction != "across" && direction != "down") {
        throw BadUsage();
    }
    // The column comes before the row: "place cat 3 4 down" starts CAT at column 3 of row 4.
    TilePlacer(session.driver)
        .placeWord(text::toUpper(words.text(0)), {toInt(words.number(1)), toInt(words.number(2))},
                   direction == "down" ? TilePlacer::Direction::down : TilePlacer::Direction::across);
}

Value toValue(Cell cell)
{
    // This is the form that pointOf reads, so a cell reported here can be handed back to "touch"
    // or "carry".
    return fmt::format("{},{}", cell.x, cell.y);
}

List countdowns(const LevelView& view)
{
    List counts;
    for (const PiecePtr& tile : view.vPiecesGrid) {
        // The counts follow the order of the pieces on the grid and do not tell which tile each
        // belongs to.
        if (tile->isBomb()) {
            counts.emplace_back(tile->countdown());
        }
    }
    return counts;
}

Value table(Session&)
{
    const auto& view = LevelController::getInstance().view;
    if (!view) {
        // Without a level the field has no value, which a script can tell from a table at rest.
        return {};
    }
    List owls;
    std::ranges::transform(owlCells(*view), std::back_inserter(owls), toValue);
    const gpu::Sprite& board = *view->grid->sprite;
    // The position is rounded to whole numbers, but the zoom is not, as its fractions matter. The
    // marker has no value while no cell is selected, and a level without a bag reports a pouch of
    // 0.
    return Record{{"zoom", board.scaleX()},
                  {"x", std::lround(board.x())},
                  {"y", std::lround(board.y())},
                  {"dragging", view->pieceMove != nullptr},
                  {"marker", view->grid->select ? toValue(view->grid->selectGrid) : Value()},
                  {"placed", view->openMoveSize()},
                  {"pouch", view->bag ? static_cast<int>(view->bag->vPieces.size()) : 0},
                  {"bombs", countdowns(*view)},
                  {"owls", owls},
                  {"rocket", LevelFireworksUtil::isActive}};
}

const Command COMMANDS[] = {
    {"place", "WORD COL ROW across|down", place},
    {"carry", "PLACE PLACE", carry},
    {"hold", "PLACE PLACE", hold},
    {"touch", "PLACE", touch},
};

const StateField TABLE{"table", table, StateField::Listing::unlisted};

} // namespace

} // namespace drive
