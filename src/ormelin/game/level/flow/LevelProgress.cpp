/*
 * Counts what the board reports against the level's goals, score and moves, and asks for an end
 * test after whatever may decide the level. The model is changed first and the display refreshed
 * from it. A unit of goal progress goes through advance(), and through advanceAndAnnounce() where
 * it also floats a text and calls for the test. Moves are paid for in spendMove(), once for each
 * opening of canDecreasePlays_. Delayed work belongs to this object, so that reset() can drop it.
 */
#include "ormelin/game/level/flow/LevelProgress.h"

#include "ormelin/game/level/LevelController.h"
#include "ormelin/game/level/LevelModel.h"
#include "ormelin/game/level/data/MobileLevelDataView.h"
#include "ormelin/game/level/goal/LevelChallengeType.h"
#include "ormelin/game/level/goal/LevelGoalController.h"
#include "ormelin/game/level/goal/LevelGoalType.h"
#include "ormelin/game/level/mechanics/LevelFireworksUtil.h"
#include "ormelin/game/level/mechanics/LevelMossUtil.h"
#include "ormelin/game/level/mechanics/MobileLevelFireworksUtil.h"
#include "ormelin/game/level/piece/PieceCharUtil.h"
#include "ormelin/game/level/piece/PieceEvent.h"
#include "ormelin/media/SoundController.h"
#include "platform/gpu/Image.h"
#include "platform/tween/Tween.h"
#include "velloqengine/events/EventBroadcaster.h"

namespace ormelin {

namespace {

// The end test of a move comes late enough to see its points, its boxes and its bombs.
constexpr double MOVE_TEST_DELAY = 0.5;
constexpr double EVENT_TEST_DELAY = 0.1;
constexpr double MOSS_FADE_SECONDS = 0.5;
constexpr double MOSS_REGROWTH_DELAY = 1;
constexpr double ROCKET_DELAY = 0.2;
constexpr Point HAT_TEXT_OFFSET{-5, 0};
constexpr Point BOX_TEXT_OFFSET{-10, 0};

} // namespace

void LevelProgress::reset()
{
    // A moss regrowth or rocket launch still waiting would otherwise run in the new play: the
    // regrowth reads currLevelModel only when it fires.
    dropCallbacks();
    canDecreasePlays_ = true;
    // launchRocket() raises this before its delayed call, so dropping a launch that still waits
    // would leave it up.
    LevelFireworksUtil::isActive = false;
}

bool LevelProgress::hasLevel() const
{
    return levels_.currLevelModel && levels_.data;
}

// False when the level has no such goal.
bool LevelProgress::advance(std::string_view goalType, char letter)
{
    // The goal comes back already advanced, so a fourth unit of 20 shows as "4/20". On null the
    // display is left alone.
    const LevelGoalModel* goal = levels_.currLevelModel->addProgressToGoalByType(goalType, 1, letter);
    if (goal) {
        levels_.data->refreshGoal(fmt::format("{}/{}", goal->current, goal->amount), goalType);
    }
    return goal != nullptr;
}

void LevelProgress::advanceAndAnnounce(std::string_view goalType, Point position)
{
    if (advance(goalType)) {
        // Without a matching goal there is neither a test nor a text, as nothing has changed that
        // could end the level.
        levels_.checkLevelEnded(EVENT_TEST_DELAY);
        LevelGoalController::getInstance().addVisualRegister(goalType, position);
    }
}

void LevelProgress::refreshScore()
{
    levels_.data->refreshPoints(levels_.currLevelModel->currentPoints);
    levels_.data->refreshStars(levels_.currLevelModel->currentPoints);
}

void LevelProgress::countLetter(char letter, Point position)
{
    if (!hasLevel()) {
        return;
    }
    // A letter can count twice, for a letters goal and for its own kind. Only the kind floats a
    // text here; that of the letters comes from LevelGoalUtil::checkAndShowPieceMatch().
    advance(LevelGoalType::CHARS, letter);
    const std::string_view kind = PieceCharUtil::isVogal(letter) ? LevelGoalType::VOGAL : LevelGoalType::CONSONANT;
    if (advance(kind)) {
        LevelGoalController::getInstance().addVisualRegister(kind, position);
    }
}

void LevelProgress::countIllusion(Point position)
{
    if (hasLevel()) {
        advanceAndAnnounce(LevelGoalType::ILUSION, position);
    }
}

void LevelProgress::countWord(std::string_view word)
{
    if (!hasLevel() || levels_.isLevelEnded) {
        return;
    }
    // With a wordSize of 4, words of 4 or 6 count and one of 3 does not, though it still costs the
    // move.
    if (std::ssize(word) >= levels_.currLevelModel->wordSize) {
        advance(LevelGoalType::WORDS);
    }
    // The move is spent before the test is asked for, so that the test sees the lowered counter.
    spendMove();
    levels_.checkLevelEnded(MOVE_TEST_DELAY);
    if (!word.empty()) {
        refreshScore();
    }
}

void LevelProgress::spendMove()
{
    LevelModel& level = *levels_.currLevelModel;
    // The order matters: a level against time returns before the exchange and leaves the flag
    // alone. Otherwise the exchange reads and closes it in one step, so of two words in a move the
    // first takes 10 moves to 9 and the second returns here.
    if (level.challengeType == LevelChallengeType::TIME || !std::exchange(canDecreasePlays_, false)) {
        return;
    }
    level.setChallengeCurrentValue(level.challengeCurrentValue() - 1);
    levels_.data->refreshChallenge(std::to_string(level.challengeCurrentValue()), level.number, level.isGameOver());
    // The end test is half a second away; a tile played meanwhile would be a move that the level does not have.
    if (level.isGameOver()) {
        levels_.holdInput();
    }
}

void LevelProgress::countHat(Point position)
{
    if (hasLevel()) {
        refreshScore();
        SoundController::getInstance().playSoundFX("sHat");
        advanceAndAnnounce(LevelGoalType::HOLES, position + HAT_TEXT_OFFSET);
    }
}

void LevelProgress::countBox(Point position)
{
    if (hasLevel()) {
        refreshScore();
        advanceAndAnnounce(LevelGoalType::BOX, position + BOX_TEXT_OFFSET);
    }
}

void LevelProgress::countMoss(Point position, int layers)
{
    if (!hasLevel()) {
        return;
    }
    SoundController::getInstance().playSoundFX("sLimo");
    // Only the last layer counts for the goal. The sound above plays at each hit.
    if (layers <= 1) {
        advanceAndAnnounce(LevelGoalType::MOSS, position);
    }
}

void LevelProgress::addPoints(int amount)
{
    if (!hasLevel()) {
        return;
    }
    // This bypasses advance(), which adds just 1. The score below is kept apart from the goal, and
    // grows in levels without a points goal too.
    levels_.currLevelModel->addProgressToGoalByType(LevelGoalType::POINTS, amount);
    levels_.currLevelModel->currentPoints += amount;
    refreshScore();
    levels_.checkLevelEnded(EVENT_TEST_DELAY);
}

void LevelProgress::hitObstacle(Cell cell)
{
    const auto obstacle = hasLevel() ? levels_.currLevelModel->getFirstStationaryObstacleByGrid(cell) : nullptr;
    // The fade and the launch both need the obstacle's image, so a cell without an obstacle, or an
    // obstacle without an image, is left as it is.
    if (!obstacle || !obstacle->other) {
        return;
    }
    obstacle->isRocket() ? launchRocket(*obstacle) : hitMoss(*obstacle);
    obstacle->destroyed = true;
    // Broadcast last, so that listeners find the obstacle marked and its effects begun.
    EventBroadcaster::broadcastEvent(PieceEvent(PieceEvent::ON_PIECE_OBSTACLE_DESTROYED, cell));
}

void LevelProgress::hitMoss(LevelObstacleModel& moss)
{
    Tween::to(this, moss.other, MOSS_FADE_SECONDS).alpha(0);
    // This takes the level from before the hit, so it must stay ahead of the decrement below.
    countMoss(moss.other->bounds().center(), moss.level);
    if (moss.level > 1) {
        moss.isGonnaBeDestroyed = true;
        // The layer is taken off now, in the capture, and not when the call fires. Moss of level 3
        // drops to 2 at once, and new moss with 2 layers is added a second later, after the old
        // image has faded. Moss of level 1 never gets here.
        const auto regrow = [this, layers = --moss.level] {
            LevelMossUtil::addNewMoss(*levels_.currLevelModel, layers);
        };
        delayedCall(MOSS_REGROWTH_DELAY, {this, regrow});
    }
}

void LevelProgress::launchRocket(const LevelObstacleModel& rocketTile)
{
    // Raised at once, so that the rocket already counts as active during the delay. The call holds
    // the image and not the tile, since the reference need not last that long.
    LevelFireworksUtil::isActive = true;
    delayedCall(ROCKET_DELAY, {this, [image = rocketTile.other] { MobileLevelFireworksUtil::activate(image); }});
}

} // namespace ormelin
