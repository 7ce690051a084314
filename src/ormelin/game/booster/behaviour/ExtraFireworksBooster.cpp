/*
 * Places rocket tiles on random free cells of the current level, at once or with a falling
 * animation. execute() sets three timers owned by the play, and each runs createFirework(), which
 * draws a cell, adds an obstacle to the model and then gives it an image. The cell is chosen when
 * the timer fires, so each draw is judged against the board as it stands then.
 */
#include "ormelin/game/booster/behaviour/ExtraFireworksBooster.h"

#include "ormelin/game/level/LevelController.h"
#include "ormelin/game/level/LevelMaker.h"
#include "ormelin/game/level/LevelModel.h"
#include "ormelin/game/level/LevelView.h"
#include "ormelin/game/level/LevelsModel.h"
#include "ormelin/game/level/goal/LevelGoalType.h"
#include "ormelin/game/level/model/CellCode.h"
#include "ormelin/game/level/piece/PieceUtil.h"
#include "platform/core/Random.h"
#include "platform/gpu/Image.h"
#include "platform/tween/Tween.h"

namespace ormelin {

namespace {

constexpr double ROCKET_DELAYS[] = {0.1, 0.2, 0.3};

// A rain's rockets land along with its tiles.
constexpr double RAIN_DELAY = 0.4;
constexpr double RAIN_STAGGER = 0.1;
constexpr double RAIN_FALL_SECONDS = 1;

bool isFree(Cell cell, const LevelModel& level, const Pieces& board)
{
    const std::string_view code = level.codeAt(cell);
    return !CellCode::isGap(code) && code != CellCode::START && !level.hasNonDestroyedObstacleOnGrid(cell) &&
           !PieceUtil::getPieceByGrid(cell, board);
}

// It gives up after as many draws as the board has cells, and so may miss a free one.
std::optional<Cell> drawFreeCell(const LevelModel& level, const Pieces& board)
{
    // Draws may repeat a cell, so the bound is what ends the search on a full board: with 8
    // columns and 9 rows it stops after 72 draws. Columns then come from 1 to 6 and rows from 1 to
    // 7.
    for (int draws = level.col * level.row; draws > 0; --draws) {
        const Cell cell{1 + Random::shared().below(level.col - 2), 1 + Random::shared().below(level.row - 2)};
        if (isFree(cell, level, board)) {
            return cell;
        }
    }
    return {};
}

} // namespace

void ExtraFireworksBooster::execute(const BoosterTarget& target)
{
    for (const double delay : ROCKET_DELAYS) {
        delayedCall(delay, {target.play, [] { createFirework(); }});
    }
}

void ExtraFireworksBooster::createFirework(bool isAnimated, int index, Callback<> callback)
{
    const auto& levels = LevelController::getInstance();
    if (!levels.view) {
        return;
    }
    const auto level = levels.model->getCurrentLevelModel();
    const auto cell = drawFreeCell(*level, levels.view->vPiecesGrid);
    if (!cell) {
        return;
    }
    const ObstaclePtr rocket = level->addStationaryObstacle(*cell, LevelGoalType::FIREWORKS);
    LevelMaker::addFireworksImage(*rocket);
    if (!isAnimated) {
        return;
    }
    // A rain's rocket falls onto its cell, from one height above it.
    const double delay = RAIN_DELAY + RAIN_STAGGER * index;
    if (const ImagePtr& image = rocket->other) {
        Tween::from(levels.view.get(), image, RAIN_FALL_SECONDS)
            .y(image->y() - image->height())
            .alpha(0)
            .delay(delay)
            .ease(ease::quintIn);
    }
    // This is timed apart from the tween, so it is set even when the rocket has no image. For
    // index 2 the fall starts at 0.4 + 0.1 * 2 = 0.6 seconds, and the call comes at 1.6.
    delayedCall(delay + RAIN_FALL_SECONDS, std::move(callback));
}

} // namespace ormelin
