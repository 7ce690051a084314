/*
 * Lets the hats on the board fall as far as their column allows. verifyHats asks findLanding for
 * each hat's resting row, then either moves the hat there or hands it to dropIntoHole. A hat that
 * went into a hole gets the cell GONE, which later calls use to pass it over, so the check can be
 * repeated after any change to the board.
 */
#include "ormelin/game/level/mechanics/LevelHatHelper.h"

#include "ormelin/game/level/LevelController.h"
#include "ormelin/game/level/LevelModel.h"
#include "ormelin/game/level/LevelView.h"
#include "ormelin/game/level/piece/PieceView.h"
#include "ormelin/game/level/view/MobileLevelGridView.h"
#include "platform/gpu/Sprite.h"
#include "platform/tween/Tween.h"

namespace ormelin {

namespace {

// A hat that goes into a hole falls to this row, far below the board, and is put away a while later.
constexpr int ROW_OUT_OF_SIGHT = 30;
constexpr double PUT_AWAY_DELAY = 2;

void dropIntoHole(PieceView& hat, int landingRow)
{
    // Measured before the hat is moved, since the report below needs the column it fell down.
    const Rect face = hat.faceBounds();
    hat.refreshHatPosition(LevelHatHelper::GONE.y, ROW_OUT_OF_SIGHT * LevelData::SCALE_GRID);
    hat.grid = LevelHatHelper::GONE;
    const auto putAway = [&hat] {
        hat.refreshToFirstParent();
        hat.piece->setVisible(false);
    };
    // The callback holds a bare reference to the hat, so the hat is also named as the owner of the
    // call.
    delayedCall(PUT_AWAY_DELAY, {&hat, putAway});
    LevelController::getInstance().notifyObjectFit(
        {face.center().x, face.height / 2 + landingRow * LevelData::SCALE_GRID});
}

} // namespace

void LevelHatHelper::verifyHats()
{
    const auto& levels = LevelController::getInstance();
    const auto view = levels.view;
    if (!view) {
        return;
    }
    const Pieces tiles = view->vPiecesGrid;
    const Board board(*levels.currLevelModel, tiles);
    for (const PiecePtr& tile : tiles) {
        if (!tile->isHat || tile->grid == GONE) {
            continue;
        }
        const Landing landing = findLanding(board, tile->grid);
        if (landing.isInHole) {
            dropIntoHole(*tile, landing.row);
        } else {
            tile->refreshHatPosition(landing.row, view->grid->positionOf({tile->grid.x, landing.row}).y);
        }
    }
}

LevelHatHelper::Landing LevelHatHelper::findLanding(const Board& board, Cell hat)
{
    for (Cell cell = hat.below(); board.level().contains(cell); cell = cell.below()) {
        // The box is tested before the hole, so a box standing on a hole cell holds the hat up. A
        // hat in row 2 with its first box in row 5 lands in row 4.
        if (board.hasBoxAt(cell)) {
            return {.row = cell.y - 1};
        }
        if (board.level().codeAt(cell) == CellCode::HOLE) {
            return {.row = cell.y - 1, .isInHole = true};
        }
    }
    // With neither a box nor a hole below, the hat stays in its row.
    return {.row = hat.y};
}

} // namespace ormelin
