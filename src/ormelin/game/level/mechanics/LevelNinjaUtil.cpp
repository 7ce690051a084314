/*
 * Adds the level's ninja tiles to the board list and moves them about later. Both methods take
 * their cells from LevelRainHelper::getValidPoint and build a new Board for each tile, so that a
 * tile placed or moved a step earlier counts as an obstacle for the next.
 */
#include "ormelin/game/level/mechanics/LevelNinjaUtil.h"

#include "ormelin/data/LevelData.h"
#include "ormelin/game/level/LevelModel.h"
#include "ormelin/game/level/mechanics/LevelRainHelper.h"
#include "ormelin/game/level/piece/PieceView.h"
#include "ormelin/game/level/rules/LevelPieceUtil.h"

namespace ormelin {

void LevelNinjaUtil::create(Pieces& board, const LevelModel& level, MobileLevelGridView& grid)
{
    for (int count = 0; count < level.ninja; ++count) {
        // When no cell is found this ninja is left out, so the board may get fewer than
        // level.ninja.
        if (const auto cell = LevelRainHelper::getValidPoint(Board(level, board))) {
            const PiecePtr& tile = board.emplace_back(PieceView::create(LevelPieceUtil::peekLetter()));
            tile->isNinja = true;
            LevelRainHelper::fixOnBoard(tile, *cell, grid);
        }
    }
}

void LevelNinjaUtil::move(const Pieces& board, const LevelModel& level)
{
    for (const PiecePtr& tile : board) {
        // One that a word has caught stays in it.
        if (!tile->isNinja || tile->isGold) {
            continue;
        }
        // The tile still occupies its old cell during the search, so that cell cannot be drawn
        // again. Without a valid point it stays where it is.
        if (const auto cell = LevelRainHelper::getValidPoint(Board(level, board))) {
            tile->grid = *cell;
            tile->saveLocation(Point{1.0 * cell->x, 1.0 * cell->y} * LevelData::SCALE_GRID, true, true);
        }
    }
}

} // namespace ormelin
