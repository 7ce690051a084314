#include "ormelin/game/level/mechanics/LevelMossUtil.h"

#include "ormelin/game/level/LevelController.h"
#include "ormelin/game/level/LevelMaker.h"
#include "ormelin/game/level/LevelModel.h"
#include "ormelin/game/level/LevelView.h"
#include "ormelin/game/level/piece/PieceView.h"
#include "ormelin/game/level/view/MobileLevelGridView.h"
#include "platform/core/Random.h"

#include <algorithm>

namespace ormelin {

namespace {

// The search first asks for three open sides, and for two once it has tried as many cells as the board has.
constexpr int OPEN_SIDES = 3;
constexpr int RELAXED_OPEN_SIDES = 2;
constexpr int DRAWS_PER_CELL = 50;

bool isFree(const Board& board, Cell cell)
{
    const LevelModel& level = board.level();
    return !CellCode::isGap(level.codeAt(cell)) && !board.at(cell) && !level.hasNonDestroyedObstacleOnGrid(cell);
}

// The cells of the tiles, each once more for every tile beside it, so that well-connected tiles come up more often.
std::vector<Cell> findAnchors(const Board& board)
{
    std::vector<Cell> anchors;
    for (const PieceModel* tile : board.tiles()) {
        const Cell cell = tile->grid;
        for (const Cell near : {cell, cell.below(), cell.above(), cell.right(), cell.left()}) {
            if (!tile->isBox && board.at(near)) {
                anchors.push_back(near);
            }
        }
    }
    return anchors;
}

int countOpenSides(const Board& board, Cell cell)
{
    const LevelModel& level = board.level();
    return static_cast<int>(std::ranges::count_if(cell.neighbours(), [&](Cell side) {
        // The last row is no open side of the row above it.
        const bool counts = level.contains(side) && !(side == cell.below() && side.y == level.row - 1);
        return counts && (!board.at(side) || board.hasBoxAt(side));
    }));
}

// Only the first neighbour that holds a tile is judged.
bool extendsLine(const Board& board, Cell cell)
{
    for (const Cell step : {Cell{1, 0}, Cell{-1, 0}, Cell{0, 1}, Cell{0, -1}}) {
        if (board.at(cell + step)) {
            return board.at(cell + step + step) != nullptr;
        }
    }
    return false;
}

std::optional<Cell> findCellNearTiles(const Board& board)
{
    const std::vector<Cell> anchors = findAnchors(board);
    const int cellCount = board.level().col * board.level().row;
    Random& random = Random::shared();

    // The free neighbours of one anchor. Drawing one that has failed already moves on to another anchor.
    std::vector<std::optional<Cell>> candidates;
    int tested = 0;
    for (int draw = 0; draw < DRAWS_PER_CELL * cellCount && !anchors.empty(); ++draw) {
        const auto cell = candidates.empty() ? std::nullopt : std::exchange(random.pick(candidates), std::nullopt);
        if (!cell) {
            candidates.clear();
            std::ranges::copy_if(random.pick(anchors).neighbours(), std::back_inserter(candidates),
                                 [&](Cell near) { return isFree(board, near); });
            continue;
        }
        const int openSides = tested++ > cellCount ? RELAXED_OPEN_SIDES : OPEN_SIDES;
        if (countOpenSides(board, *cell) >= openSides && !extendsLine(board, *cell)) {
            return cell;
        }
    }
    return std::nullopt;
}

std::optional<Cell> findAnyFreeCell(const Board& board)
{
    std::vector<Cell> cells;
    for (int y = 0; y < board.level().row; ++y) {
        for (int x = 0; x < board.level().col; ++x) {
            if (isFree(board, {x, y})) {
                cells.push_back({x, y});
            }
        }
    }
    return cells.empty() ? std::nullopt : std::optional(Random::shared().pick(cells));
}

} // namespace

void LevelMossUtil::addNewMoss(LevelModel& level, int layers)
{
    auto& levels = LevelController::getInstance();
    if (!levels.view) {
        return;
    }
    if (const auto cell = findCell(Board(level, levels.view->vPiecesGrid))) {
        LevelMaker::addMossImage(*level.addStationaryObstacle(*cell, LevelGoalType::MOSS, layers), true);
    } else {
        levels.notifyRemoveBroken(levels.view->grid->positionOf({level.col / 2, level.row / 2}));
    }
}

std::optional<Cell> LevelMossUtil::findCell(const Board& board)
{
    const auto cell = findCellNearTiles(board);
    return cell ? cell : findAnyFreeCell(board);
}

} // namespace ormelin
