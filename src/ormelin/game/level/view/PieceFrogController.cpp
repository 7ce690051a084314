/*
 * Keeps a level's owls, picks the cells they hop to, and answers which cells they block. The
 * constructor only schedules createFrogs(), which ends in the first refreshFrogs(). Each hop draws
 * a random cell from freeCells(), which filters the whole board through isValidPosition().
 */
#include "ormelin/game/level/view/PieceFrogController.h"

#include "ormelin/game/level/LevelController.h"
#include "ormelin/game/level/LevelModel.h"
#include "ormelin/game/level/LevelView.h"
#include "ormelin/game/level/model/CellCode.h"
#include "ormelin/game/level/piece/PieceView.h"
#include "ormelin/game/level/view/PieceFrog.h"
#include "platform/core/Random.h"
#include "platform/tween/Tween.h"

#include <algorithm>

namespace ormelin {

namespace {

constexpr double CREATION_DELAY = 0.1;

bool isLevelShowing()
{
    return LevelController::getInstance().view != nullptr;
}

bool hasTile(Cell cell)
{
    return isLevelShowing() && std::ranges::any_of(LevelController::getInstance().view->vPiecesGrid,
                                                   [cell](const PiecePtr& tile) { return tile->grid == cell; });
}

} // namespace

PieceFrogController::PieceFrogController(std::shared_ptr<LevelModel> level) : level_(std::move(level))
{
    delayedCall(CREATION_DELAY, {this, &PieceFrogController::createFrogs});
}

// Each starts from any cell at all, and flies at once to a free one.
void PieceFrogController::createFrogs()
{
    // The level may have closed during the delay, and an owl can't be built without its view.
    if (!isLevelShowing()) {
        return;
    }
    Random& random = Random::shared();
    for (int count = 0; count < level_->frogs; ++count) {
        frogs_.push_back(std::make_shared<PieceFrog>(Cell{random.below(level_->col), random.below(level_->row)}));
    }
    refreshFrogs();
}

void PieceFrogController::refreshFrogs(bool move)
{
    if (move && isLevelShowing()) {
        for (const auto& frog : frogs_) {
            // The list is made anew for each owl, because the hop before it has already claimed a
            // cell; so two owls can't choose the same one. An owl's own cell counts as taken, so
            // it moves elsewhere, or stays put when nothing is free.
            if (const std::vector<Cell> cells = freeCells(); !cells.empty()) {
                frog->move(Random::shared().pick(cells));
            }
        }
    }
    refreshIndex();
}

void PieceFrogController::refreshIndex()
{
    for (const auto& frog : frogs_) {
        frog->refreshIndex();
    }
}

std::vector<Cell> PieceFrogController::freeCells() const
{
    std::vector<Cell> cells;
    for (int row = 0; row < level_->row; ++row) {
        for (int column = 0; column < level_->col; ++column) {
            if (isValidPosition({column, row})) {
                cells.push_back({column, row});
            }
        }
    }
    return cells;
}

bool PieceFrogController::isValidPosition(Cell cell, bool forSelection) const
{
    // Comes before codeAt(), which must not be asked about negative cells.
    if (cell.x < 0 || cell.y < 0) {
        return false;
    }
    // Without owls, which includes the time before they are created, this class restricts no other
    // cell, not even a gap or one with a tile.
    if (frogs_.empty()) {
        return true;
    }
    const std::string_view code = level_->codeAt(cell);
    if (hasOwlsOnPoint(cell) || CellCode::isGap(code)) {
        return false;
    }
    // A tile may be aimed at the start cell, but no owl lands there.
    if (code == CellCode::START) {
        return forSelection;
    }
    // A tile on the cell rules out both uses; a standing obstacle rules out only the owls.
    return !hasTile(cell) && (forSelection || !level_->hasNonDestroyedObstacleOnGrid(cell));
}

bool PieceFrogController::hasOwlsOnPoint(Cell cell) const
{
    return std::ranges::any_of(frogs_, [cell](const auto& frog) { return frog->currentGrid == cell; });
}

void PieceFrogController::destroy()
{
    dropCallbacks();
    // The owls are held here, and their destructors take them off the board.
    frogs_.clear();
}

} // namespace ormelin
