/*
 * Finds tiles in a list by cell or by stage point, turns stage points into cells, and chooses
 * where a dropped tile lands. The searches share findPiece, so the order of the list decides
 * between several matches. Only isPieceLocationInGridAvailable consults the current level view;
 * the others work from their arguments.
 */
#include "ormelin/game/level/piece/PieceUtil.h"

#include "ormelin/game/level/LevelController.h"
#include "ormelin/game/level/LevelView.h"
#include "ormelin/game/level/piece/PieceCharUtil.h"
#include "ormelin/game/level/piece/PieceView.h"
#include "ormelin/game/level/view/MobileLevelGridView.h"
#include "ormelin/game/level/view/PieceFrogController.h"
#include "platform/gpu/Sprite.h"

#include <cmath>

namespace ormelin {

namespace {

// Each entry is dereferenced for the test, so the list must hold no null pointers.
template <class Test>
PiecePtr findPiece(const Pieces& pieces, Test test)
{
    const auto found = std::ranges::find_if(pieces, [&](const PiecePtr& tile) { return test(*tile); });
    return found == pieces.end() ? nullptr : *found;
}

// The step to the neighbour that a point of a cell is nearest to. Ties go sideways, and to the left.
Cell nearestSide(Point exact)
{
    // Measures from the middle of the cell: (3.8, 2.4) gives (0.3, -0.1), so the right neighbour
    // is nearest.
    const Point offset{exact.x - std::trunc(exact.x) - 0.5, exact.y - std::trunc(exact.y) - 0.5};
    if (std::abs(offset.x) >= std::abs(offset.y)) {
        return {offset.x > 0 ? 1 : -1, 0};
    }
    return {0, offset.y < 0 ? -1 : 1};
}

} // namespace

PiecePtr PieceUtil::getPieceByGrid(Cell cell, const Pieces& pieces, bool ignoreHats)
{
    // With ignoreHats the search goes on past a hat to another tile on the same cell.
    return findPiece(pieces, [&](const PieceView& tile) { return tile.grid == cell && !(ignoreHats && tile.isHat); });
}

PiecePtr PieceUtil::getPieceByMouse(Point point, const Pieces& pieces)
{
    return findPiece(pieces, [point](const PieceView& tile) {
        // Without a parent the tile is not shown and has no matrix to reach the stage with.
        if (!tile.piece->parent()) {
            return false;
        }
        // faceBounds is in the parent's space, so it is the parent's matrix that maps it to the
        // stage.
        const Rect face = tile.piece->parent()->globalMatrix().apply(tile.faceBounds());
        return point.x >= face.x && point.x <= face.right() && point.y >= face.y && point.y <= face.bottom();
    });
}

bool PieceUtil::isPieceLocationInGridAvailable(const PieceView& piece, const Pieces& board)
{
    const auto& view = LevelController::getInstance().view;
    // Without a view or its frog, only the tiles decide.
    if (view && view->frog && !view->frog->isLocationAvailable(piece.grid)) {
        return false;
    }
    // The tile itself may already be in the list and must not block its own cell.
    return !findPiece(board, [&](const PieceView& tile) { return &tile != &piece && tile.grid == piece.grid; });
}

Cell PieceUtil::getPieceLocationInGrid(const MobileLevelGridView& grid, Point point)
{
    const Point exact = getExactLocationInGrid(grid, point);
    return {toInt(exact.x), toInt(exact.y)};
}

Point PieceUtil::getExactLocationInGrid(const MobileLevelGridView& grid, Point point)
{
    // Takes off the offsets of the grid and its mask, then divides by the size of a cell as shown.
    // With cells of 40 at scale 1.5, a local x of 150 is 150 / 60 = 2.5.
    const Point local = point - grid.sprite->position() - grid.mask->position();
    return {local.x / (LevelData::SCALE_GRID * grid.sprite->scaleX()),
            local.y / (LevelData::SCALE_GRID * grid.sprite->scaleY())};
}

Cell PieceUtil::validatePieceSnapOnGrid(Cell cell, const PieceView& dragged, const MobileLevelGridView& grid,
                                        Point point, const Pieces& board)
{
    const auto isFree = [&](Cell place) {
        // The dragged tile can still be listed at its old cell, which counts as free for it.
        const PiecePtr tile = getPieceByGrid(place, board);
        return !tile || tile.get() == &dragged;
    };
    if (isFree(cell)) {
        return cell;
    }
    // Only the nearest side and the one across from it are tried. For a taken cell (3, 2) and a
    // point at (3.8, 2.4), that is (4, 2) and then (2, 2).
    const Cell side = nearestSide(getExactLocationInGrid(grid, point));
    if (isFree(cell + side)) {
        return cell + side;
    }
    const Cell opposite = cell + Cell{-side.x, -side.y};
    return getPieceByGrid(opposite, board) ? Cell{} : opposite;
}

std::optional<Point> PieceUtil::getPieceGlobalPosition(const PieceView& piece)
{
    const gpu::Sprite* parent = piece.piece->parent();
    // The centre is in the parent's space, so a tile without a parent has no stage point.
    return parent ? std::optional(parent->localToGlobal(piece.faceBounds().center())) : std::nullopt;
}

int PieceUtil::getTotalVowelsInVector(const Pieces& pieces, bool ignoreIllusions)
{
    return static_cast<int>(std::ranges::count_if(pieces, [&](const PiecePtr& tile) {
        // Blanks are no vowels and do not count.
        return PieceCharUtil::isVogal(tile->letter) && !(ignoreIllusions && tile->isIlusion);
    }));
}

int PieceUtil::getTotalIllusionsInVector(const Pieces& pieces)
{
    return static_cast<int>(std::ranges::count_if(pieces, &PieceModel::isIlusion));
}

void PieceUtil::addPieceToVector(Pieces& pieces, const PiecePtr& piece)
{
    // Compares pointers, so different tiles with the same letter or cell are both kept.
    if (std::ranges::find(pieces, piece) == pieces.end()) {
        pieces.push_back(piece);
    }
}

} // namespace ormelin
