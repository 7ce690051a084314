/*
 * Drops new tiles, or rockets, onto the running level, and finds free cells for other mechanics
 * too. For each tile doRainPieces draws a cell, creates a tile of the level's kind, adds it to the
 * board list, fixes it in place and animates its fall. The tile thus belongs to the board from the
 * start, and isFalling marks it until it has landed.
 */
#include "ormelin/game/level/mechanics/LevelRainHelper.h"

#include "ormelin/game/booster/behaviour/ExtraFireworksBooster.h"
#include "ormelin/game/level/LevelController.h"
#include "ormelin/game/level/LevelModel.h"
#include "ormelin/game/level/LevelView.h"
#include "ormelin/game/level/piece/PieceView.h"
#include "ormelin/game/level/rules/LevelPieceUtil.h"
#include "ormelin/game/level/view/MobileLevelGridView.h"
#include "ormelin/media/SoundController.h"
#include "platform/core/Random.h"
#include "platform/gpu/Sprite.h"
#include "platform/tween/Tween.h"

namespace ormelin {

namespace {

// The kinds of rain. Any other drops plain letters.
constexpr std::string_view ILLUSIONS = "i";
constexpr std::string_view BOMBS = "n";
constexpr std::string_view ILLUSION_BOMBS = "m";
constexpr std::string_view BOXES = "b";
constexpr std::string_view CHAINED_BOXES = "bb";
constexpr std::string_view ROCKETS = "f";

constexpr double FIRST_DELAY = 0.4;
constexpr double STAGGER = 0.1;
constexpr double FALL_SECONDS = 1;

void playLanding()
{
    SoundController::getInstance().playSoundFX("sPowerHammer");
}

PiecePtr createTile(const LevelModel& level)
{
    PiecePtr tile = PieceView::create(LevelPieceUtil::peekLetter());
    const std::string& kind = level.rainType;
    if (kind == ILLUSIONS) {
        tile->turnToIlusion();
    } else if (kind == BOMBS || kind == ILLUSION_BOMBS) {
        tile->turnToBomb(level.bombTimer, kind == ILLUSION_BOMBS);
    } else if (kind == BOXES || kind == CHAINED_BOXES) {
        tile->addBox(kind == CHAINED_BOXES ? 2 : 1);
    }
    // The multiplier comes on top of the kind, so a bomb or a box can carry one as well.
    if (level.rainMultiplier > 1) {
        tile->addMultiplier(level.rainMultiplier);
    }
    return tile;
}

// Needs a tile that fixOnBoard has already placed, because the tween starts one cell higher and
// ends at the present position. isFalling is set at once, so it also covers the delay: the tile at
// index 2 waits 0.6 seconds and lands after 1.6.
void fallIn(PieceView& tile, double delay)
{
    tile.isFalling = true;
    Tween::from(&tile, tile.piece, FALL_SECONDS)
        .y(tile.piece->y() - LevelData::SCALE_GRID)
        .alpha(0)
        .delay(delay)
        .ease(ease::quintIn);
    const auto land = [&tile] {
        tile.isFalling = false;
        playLanding();
    };
    delayedCall(delay + FALL_SECONDS, {&tile, land});
}

// Letters and obstacles keep different distances. A letter without a box blocks the four cells
// beside it, but not the diagonal ones, and a boxed tile blocks just its own cell. An obstacle
// that is not destroyed blocks the whole square around it: one at (4, 4) rules out columns 3 to 5
// in rows 3 to 5.
bool isValidPoint(const Board& board, Cell cell)
{
    const LevelModel& level = board.level();
    const auto holdsNoBox = [&](Cell near) { return board.at(near) && !board.hasBoxAt(near); };
    const auto isNear = [cell](const ObstaclePtr& obstacle) {
        return !obstacle->destroyed && std::abs(obstacle->grid.x - cell.x) <= 1 &&
               std::abs(obstacle->grid.y - cell.y) <= 1;
    };
    return !board.at(cell) && !CellCode::isGap(level.codeAt(cell)) && level.codeAt(cell) != CellCode::START &&
           std::ranges::none_of(cell.neighbours(), holdsNoBox) && std::ranges::none_of(level.vObstacleModel, isNear);
}

} // namespace

int LevelRainHelper::doRainPieces(int amount, Pieces& board, const LevelModel& level)
{
    const auto view = LevelController::getInstance().view;
    int dropped = 0;
    for (int index = 0; view && index < amount; ++index) {
        if (level.rainType == ROCKETS) {
            // Rockets do not join the board list here, so they are left out of the returned count.
            ExtraFireworksBooster::createFirework(true, index, {view.get(), &playLanding});
            continue;
        }
        // The Board is built anew each time, so that it includes the tile added in the round
        // before.
        const auto cell = getValidPoint(Board(level, board));
        if (!cell) {
            break;
        }
        const PiecePtr& tile = board.emplace_back(createTile(level));
        fixOnBoard(tile, *cell, *view->grid);
        fallIn(*tile, FIRST_DELAY + STAGGER * index);
        ++dropped;
    }
    return dropped;
}

std::optional<Cell> LevelRainHelper::getValidPoint(const Board& board)
{
    const LevelModel& level = board.level();
    // Cells can be drawn twice, so an empty result does not prove the board full. On a board of 6
    // by 8 with one valid cell, 48 even draws miss it about 36% of the time.
    for (int draw = 0; draw < level.col * level.row; ++draw) {
        const Cell cell{Random::shared().below(level.col), Random::shared().below(level.row)};
        if (isValidPoint(board, cell)) {
            return cell;
        }
    }
    return std::nullopt;
}

// Sets the tile's cell and builds its image at board size before the grid takes it over. The tile
// is not added to the board list; callers do that themselves.
void LevelRainHelper::fixOnBoard(const PiecePtr& tile, Cell cell, MobileLevelGridView& grid)
{
    tile->grid = cell;
    tile->setStartedOnGrid();
    tile->createImage();
    tile->refreshSize(LevelData::SCALE_GRID, false);
    grid.saveParent(tile, grid.positionOf(cell) + grid.min);
}

} // namespace ormelin
