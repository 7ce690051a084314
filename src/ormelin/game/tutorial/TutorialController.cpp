/*
 * Keeps the one lesson of the level being played and passes the game's events on to it. initGame()
 * clears the former lesson and waits for the goal to be gone before build() makes the new one;
 * create() then shows it.
 */
#include "ormelin/game/tutorial/TutorialController.h"

#include "ormelin/data/user/UserDataController.h"
#include "ormelin/game/level/goal/LevelGoal.h"
#include "ormelin/game/tutorial/ITutorialLevel.h"
#include "ormelin/game/tutorial/TutorialFactory.h"
#include "ormelin/util/DestroyUtil.h"
#include "platform/tween/Tween.h"
#include "velloqengine/events/EventBroadcaster.h"
#include "velloqengine/events/ScreenEvent.h"

#include <algorithm>

namespace ormelin {

namespace {

constexpr int LESSON_LEVELS[] = {1, 2, 3, 4, 5, 6, 10, 14, 23, 35, 62};
constexpr double DELAY_AFTER_GOAL = 0.1;

} // namespace

void TutorialController::initGame(int levelNumber)
{
    endGame();
    if (UserDataController::profile().isTutorial(levelNumber)) {
        callWhen([] { return LevelGoal::isNull; }, {this, [this, levelNumber] { build(levelNumber); }});
    }
}

void TutorialController::build(int levelNumber)
{
    level = TutorialFactory::getTutorialLevelByNumber(levelNumber);
    if (level) {
        EventBroadcaster::broadcastEvent(ScreenEvent(ScreenEvent::UNLOCK));
    }
}

void TutorialController::endGame()
{
    // Comes first, so that a build() still waiting for its goal cannot bring a lesson into the
    // next level.
    dropCallbacks();
    DestroyUtil::destroy(level);
    // A lesson that ended while it blocked the tiles would otherwise leave them blocked.
    canReleasePiece = true;
}

void TutorialController::create()
{
    if (level) {
        const bool followsGoal = UserDataController::profile().maxLevel() > 1;
        // The delay is 0.1 seconds once the highest level is above 1, else 0.
        delayedCall(followsGoal ? DELAY_AFTER_GOAL : 0, {level.get(), &ITutorialLevel::create});
    }
}

// A lesson may be forgotten in the middle of these calls, so each holds on to it.
void TutorialController::nextTurn()
{
    if (const auto lesson = level) {
        lesson->create();
    }
}

void TutorialController::reset()
{
    if (const auto lesson = level) {
        lesson->reset();
    }
}

void TutorialController::pieceReleased(const std::vector<std::string>& words)
{
    if (level && level->checkWord(words)) {
        reset();
    }
}

void TutorialController::destroy()
{
    // Only lets go of the pointer; the copy in reset() keeps the lesson alive until its own call
    // returns.
    level = nullptr;
}

bool TutorialController::hasTutorial(int levelNumber) const
{
    // The list has 2, 14 and 62, which have no script, and lacks 17 and 53, which do.
    return std::ranges::count(LESSON_LEVELS, levelNumber) > 0;
}

} // namespace ormelin
