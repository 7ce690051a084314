/*
 * Raises the level's challenge value by one at 0.1, 0.2 and 0.3 seconds, and refreshes the panel
 * after each step.
 */
#include "ormelin/game/booster/behaviour/ExtraMovesBooster.h"

#include "ormelin/game/level/LevelModel.h"
#include "ormelin/game/level/data/MobileLevelDataView.h"
#include "platform/tween/Tween.h"

namespace ormelin {

namespace {

constexpr double MOVE_DELAYS[] = {0.1, 0.2, 0.3};

void addMove(const BoosterTarget& target)
{
    LevelModel& level = *target.level;
    level.setChallengeCurrentValue(level.challengeCurrentValue() + 1);
    // The panel is held weakly: if it is gone, the move still counts and only the refresh is
    // skipped.
    if (const auto hud = target.hud.lock()) {
        hud->refreshChallenge(std::to_string(level.challengeCurrentValue()), level.number, level.isGameOver());
    }
}

} // namespace

void ExtraMovesBooster::execute(const BoosterTarget& target)
{
    for (const double delay : MOVE_DELAYS) {
        delayedCall(delay, {target.play, [target] { addMove(target); }});
    }
}

} // namespace ormelin
