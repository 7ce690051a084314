/*
 * Turns a word into drags on the stage and checks that the board took each tile. placeWord walks
 * the cells, findTile picks a tile for each gap, and placeTile lets things settle, pans if it
 * must, drags, answers the letter picker and looks at the result. Points are worked out from the
 * live view just before a drag, since panning and zooming move the grid. A throw midway leaves the
 * tiles already laid where they are.
 */
#include "drive/TilePlacer.h"

#include "drive/Driver.h"
#include "ormelin/data/LevelData.h"
#include "ormelin/game/level/LevelController.h"
#include "ormelin/game/level/LevelModel.h"
#include "ormelin/game/level/LevelView.h"
#include "ormelin/game/level/piece/PieceUtil.h"
#include "ormelin/game/level/piece/PieceView.h"
#include "ormelin/game/level/view/MobileLevelActionsView.h"
#include "ormelin/game/level/view/MobileLevelBagView.h"
#include "ormelin/game/level/view/MobileLevelGridView.h"
#include "ormelin/game/level/window/PieceJokerSelectView.h"
#include "platform/gpu/Engine.h"
#include "platform/tween/Tween.h"

#include <stdexcept>

namespace drive {

using namespace ormelin;

namespace {

constexpr int MOST_PANS = 4;
// Longer than the zoom takes to begin after a drop.
constexpr double ZOOM_DELAY = 0.15;

// Compares pointers, so another tile with the same letter does not count.
bool isOnBoard(const PiecePtr& tile)
{
    return std::ranges::count(TilePlacer::currentView().vPiecesGrid, tile) > 0;
}

// The exact letter is looked for first, so a blank is not spent while a tile with the letter is
// still free.
PiecePtr findTile(char letter)
{
    const Pieces tiles = TilePlacer::freeTiles();
    auto found = std::ranges::find(tiles, letter, &PieceModel::letter);
    if (found == tiles.end()) {
        found = std::ranges::find_if(tiles, &PieceView::isJoker);
    }
    if (found == tiles.end()) {
        throw std::runtime_error(fmt::format("the hand has no {}", letter));
    }
    return *found;
}

// The part of the stage in which the middle of a cell is clear of the edges, the panel and the action bar.
Rect reachableArea(const LevelView& view)
{
    const double top = view.grid->mask->y();
    // The last value is a height: with the mask at 100 and the bar at 900 it is 800, before
    // inflated(-2) takes its margin.
    return Rect{0, top, static_cast<double>(gpu::Engine::stageWidth()), view.actions->sprite->y() - top}.inflated(-2);
}

// A point of the board at which a finger would take hold of no tile, as near as can be to the one wished for.
std::optional<Point> findGrip(const LevelView& view, Point wish)
{
    // A flag rather than an optional in the loop: the optional check's solver can run away on the latter.
    Point best;
    bool isFound = false;
    const Pieces movable = view.openMove();
    for (int y = 0; y < LevelData::ROW; ++y) {
        for (int x = 0; x < LevelData::COL; ++x) {
            const Point point = TilePlacer::centerOfCell({x, y});
            // A cell just as far away as the best so far is passed over, so the first in row order
            // wins a tie.
            if ((isFound && (point - wish).length() >= (best - wish).length()) ||
                PieceUtil::getPieceByGrid({x, y}, movable) || !reachableArea(view).contains(point)) {
                continue;
            }
            // The touch has to land on the grid itself, since something drawn over the board would
            // take the drag instead.
            if (const auto touched = gpu::Engine::hitTest(point); touched && view.grid->sprite->contains(*touched)) {
                best = point;
                isFound = true;
            }
        }
    }
    return isFound ? std::optional(best) : std::nullopt;
}

} // namespace

LevelView& TilePlacer::currentView()
{
    const auto& view = LevelController::getInstance().view;
    if (!view) {
        throw std::runtime_error("no level is being played");
    }
    return *view;
}

Pieces TilePlacer::freeTiles()
{
    const LevelView& view = currentView();
    Pieces tiles = view.vPieces;
    if (view.bag) {
        tiles.insert(tiles.end(), view.bag->vPieces.begin(), view.bag->vPieces.end());
    }
    std::erase_if(tiles, isOnBoard);

    // Of the stack, only the tile on top can be reached.
    for (const PiecePtr& tile : view.vPiecesExtra) {
        // A covered tile fails here, because the hit at its centre lands on what lies above it.
        // Each tile of the stack needs a firstLocation, or centerOfHome throws.
        const auto touched = gpu::Engine::hitTest(centerOfHome(*tile));
        if (touched && tile->piece->contains(*touched) && !isOnBoard(tile)) {
            tiles.push_back(tile);
        }
    }
    return tiles;
}

// localToGlobal brings in where the grid is now, so the point goes stale as soon as the grid pans
// or zooms.
Point TilePlacer::centerOfCell(Cell cell)
{
    const MobileLevelGridView& grid = *currentView().grid;
    const double half = LevelData::SCALE_GRID / 2.0;
    return grid.sprite->localToGlobal(grid.positionOf(cell) + Point{half, half});
}

Point TilePlacer::centerOfHome(const PieceView& tile)
{
    if (!tile.firstLocation) {
        throw std::logic_error("the tile has no place in the hand");
    }
    const double half = LevelData::SCALE_NORMAL / 2.0;
    return *tile.firstLocation + Point{half, half};
}

// With CAT at (3,4) across and an A already on (4,4), the C goes to (3,4), the A is passed over
// and the T goes to (5,4).
void TilePlacer::placeWord(std::string_view word, Cell first, Direction direction)
{
    Cell cell = first;
    for (const char letter : word) {
        const PiecePtr present = PieceUtil::getPieceByGrid(cell, currentView().vPiecesGrid);
        if (!present) {
            // The hand is searched anew for each gap, since the tile laid before has left it.
            placeTile(findTile(letter), cell, letter);
        } else if (!present->isLetter() || present->letter != letter) {
            throw std::runtime_error(fmt::format("cell {},{} is taken, and not by {}", cell.x, cell.y, letter));
        }
        cell = direction == Direction::down ? cell.below() : cell.right();
    }
}

void TilePlacer::placeTile(const PiecePtr& tile, Cell cell, char letter)
{
    if (!currentView().levelModel->contains(cell)) {
        throw std::runtime_error(fmt::format("the board has no cell {},{}", cell.x, cell.y));
    }
    waitForRest(tile);
    bringIntoView(cell);
    // Both points are read only now, because the pan above may have shifted the cell.
    driver_.drag(centerOfHome(*tile), centerOfCell(cell));
    if (PieceJokerSelectView::opened) {
        driver_.tapWhenReady(fmt::format("letter_{}", letter));
        driver_.waitUntil([] { return !PieceJokerSelectView::opened; });
    }
    // Without this pause waitForRest could look before the zoom has started, find nothing tweening
    // and return too early.
    driver_.wait(ZOOM_DELAY);
    waitForRest(tile);
    if (!isOnBoard(tile) || tile->grid != cell) {
        throw std::runtime_error(fmt::format("cell {},{} did not take the {}", cell.x, cell.y, letter));
    }
}

// Each pass grips the board near the cell and pulls that grip to the middle of the reachable area.
// A far cell may take several pulls, as the grip itself has to lie within the area.
void TilePlacer::bringIntoView(Cell cell)
{
    for (int pans = 0; pans < MOST_PANS; ++pans) {
        const Rect area = reachableArea(currentView());
        const Point target = centerOfCell(cell);
        if (area.contains(target)) {
            return;
        }
        const auto grip = findGrip(currentView(), target);
        if (!grip) {
            break;
        }
        driver_.drag(*grip, area.center());
    }
    // The loop tests before it pans, so the outcome of the last pan is seen only here. Running out
    // of grips ends here too.
    if (!reachableArea(currentView()).contains(centerOfCell(cell))) {
        throw std::runtime_error(fmt::format("cell {},{} is out of reach", cell.x, cell.y));
    }
}

// The grid has to be still as well as the tile, or centerOfCell would give a point that is already
// moving away.
void TilePlacer::waitForRest(const PiecePtr& tile)
{
    driver_.waitUntil(
        [&] { return !Tween::isTweening(tile->piece) && !Tween::isTweening(currentView().grid->sprite); });
}

} // namespace drive
