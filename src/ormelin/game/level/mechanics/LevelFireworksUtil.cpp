/*
 * Picks what a rocket flies at. Obstacles are drawn blindly a limited number of times, while boxes
 * are filtered first, so a suitable box is found whenever there is one. Neither search marks its
 * choice: the caller has to set isGonnaBeDestroyed, which keeps the next rocket off the same
 * target.
 */
#include "ormelin/game/level/mechanics/LevelFireworksUtil.h"

#include "ormelin/game/level/LevelModel.h"
#include "platform/core/Random.h"

#include <algorithm>

namespace ormelin {

namespace {

constexpr int MOSS_DRAWS = 100;

} // namespace

bool LevelFireworksUtil::aimsAtMoss(const LevelModel& level)
{
    const LevelGoalModel* goal = level.getGoalByIndex(0);
    // all_of is true for an empty list, so a moss goal on a level without obstacles also sends
    // rockets to boxes.
    return goal && goal->type == LevelGoalType::MOSS &&
           !std::ranges::all_of(level.vObstacleModel, &LevelObstacleModel::isRocket);
}

ObstaclePtr LevelFireworksUtil::getRandomObstacle(const Obstacles& obstacles)
{
    // With one fit moss among 20 obstacles, 100 even draws miss it about 0.6% of the time.
    for (int draw = 0; draw < MOSS_DRAWS && !obstacles.empty(); ++draw) {
        const ObstaclePtr& obstacle = Random::shared().pick(obstacles);
        if (!obstacle->isRocket() && !obstacle->isGonnaBeDestroyed && !obstacle->destroyed) {
            return obstacle;
        }
    }
    return nullptr;
}

PieceModel* LevelFireworksUtil::getRandomBox(const Board& board)
{
    std::vector<PieceModel*> boxes;
    std::ranges::copy_if(board.tiles(), std::back_inserter(boxes), [](const PieceModel* tile) {
        return tile->isBox && tile->isStartedOnGrid && !tile->isGold && !tile->boxBroken && !tile->isHolePiece &&
               !tile->isGonnaBeDestroyed && !tile->isFalling;
    });
    return boxes.empty() ? nullptr : Random::shared().pick(boxes);
}

} // namespace ormelin
