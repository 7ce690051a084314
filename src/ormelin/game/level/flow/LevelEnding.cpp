/*
 * Decides when a level is over and carries out the win, the loss or the paid continuation. test()
 * leads to runTest(), which either resumes play or stops it and goes on to win() or lose(). A loss
 * has to be found twice, a second apart, before the offer to continue appears. `isLevelEnded`
 * blocks further tests while it is set, and `retest_` holds the pending second look. Accepting the
 * offer leads to playOn(), and giving up ends the level without stars.
 */
#include "ormelin/game/level/flow/LevelEnding.h"

#include "ormelin/data/user/UserDataController.h"
#include "ormelin/game/GameEvent.h"
#include "ormelin/game/booster/BoosterController.h"
#include "ormelin/game/level/LevelController.h"
#include "ormelin/game/level/LevelModel.h"
#include "ormelin/game/level/LevelView.h"
#include "ormelin/game/level/data/MobileLevelDataGenericView.h"
#include "ormelin/game/level/data/MobileLevelDataStarsView.h"
#include "ormelin/game/level/data/MobileLevelDataView.h"
#include "ormelin/game/level/goal/LevelAlmostWinUtil.h"
#include "ormelin/game/level/goal/LevelChallengeType.h"
#include "ormelin/game/level/mechanics/LevelFireworksUtil.h"
#include "ormelin/game/level/result/LevelResultContinueData.h"
#include "ormelin/game/level/result/LevelResultController.h"
#include "ormelin/game/level/view/MobileLevelActionsView.h"
#include "ormelin/game/power/PowersController.h"
#include "ormelin/game/tutorial/TutorialController.h"
#include "ormelin/gpu/GpuGlobal.h"
#include "ormelin/map/MapController.h"
#include "ormelin/map/MapModel.h"
#include "ormelin/mobile/tracking/GameAnalyticsController.h"
#include "ormelin/transaction/Transaction.h"
#include "ormelin/ui/MobileUserInterfaceView.h"
#include "ormelin/ui/UserInterfaceController.h"
#include "platform/gpu/Button.h"
#include "platform/tween/Tween.h"
#include "velloqengine/events/EventBroadcaster.h"
#include "velloqengine/events/ScreenEvent.h"

namespace ormelin {

namespace {

constexpr double RETEST_DELAY = 1;
constexpr int CONTINUE_MOVES = 3;

void endPowersAndBoosters()
{
    PowersController::getInstance().destroy();
    BoosterController::getInstance().endPlay();
}

// Replaying an older level changes nothing: with a highest level of 12, winning level 5 returns at
// once.
void unlockLevelAfter(int number)
{
    UserDataModel& profile = UserDataController::profile();
    if (profile.maxLevel() > number) {
        return;
    }
    profile.setPrevLevel(number);
    profile.setMaxLevel(number + 1);
    if (const auto& map = MapController::getInstance().model) {
        // Gives the section of the next level, counted from 1. If sections held 20 levels, winning
        // level 19 would give 1, and winning level 20 would give 2, where level 21 lies.
        map->setCurrentSectionID(std::to_string(number / LevelData::LEVELS_PER_SECTION + 1));
    }
}

} // namespace

void LevelEnding::reset()
{
    dropCallbacks();
    retest_.cancel();
    levels_.isLevelEnded = false;
}

// With a delay, the ended mark is checked when the time is up, not now. A level that ends in
// between is therefore not tested again.
void LevelEnding::test(double delay)
{
    if (delay > 0) {
        delayedCall(delay, {this, [this] { test(0); }});
    } else if (!levels_.isLevelEnded) {
        runTest(false);
    }
}

void LevelEnding::runTest(bool isRetest)
{
    // The level may have been taken down while a delayed test was waiting.
    if (!levels_.view) {
        return;
    }
    const LevelModel& level = *levels_.currLevelModel;
    if (!level.isGameOver()) {
        // stopPlay() hid the button when the loss was first found, so it returns if the level
        // turns out not to be over. This is asked before resumePlay() cancels the retest.
        if (isRetest || isLossPending()) {
            showPlayButton();
        }
        resumePlay();
        EventBroadcaster::broadcastEvent(ScreenEvent(ScreenEvent::UNLOCK));
        return;
    }
    stopPlay();
    level.goalsAchieved() ? win() : lose(isRetest);
}

void LevelEnding::stopPlay()
{
    LevelModel& level = *levels_.currLevelModel;
    MobileLevelDataView& panel = *levels_.data;
    LevelAlmostWinUtil::end(level);
    TutorialController::getInstance().endGame();
    holdInput();
    levels_.view->actions->playButton->setVisible(false);
    // The order matters: the panel works out the stars from the final points, and the model then
    // takes over that number.
    panel.refreshStars(level.currentPoints);
    level.setStars(panel.getStarsAmount());
    panel.challenge->desactiveWarning();
    levels_.isLevelEnded = true;
}

// Locks twice over: the screen lock by event, and the touch of the game's container directly.
// lose() can therefore lift the first for the offer and leave the board untouchable.
void LevelEnding::holdInput()
{
    EventBroadcaster::broadcastEvent(ScreenEvent(ScreenEvent::LOCK));
    setControlsShown(false);
}

void LevelEnding::resumePlay()
{
    retest_.cancel();
    levels_.isLevelEnded = false;
    setControlsShown(true);
}

// The top bar and the powers button may be missing. The settings button returns only where the bar
// offers it.
void LevelEnding::setControlsShown(bool areShown)
{
    GpuGlobal::CONTAINER->setTouchable(areShown);
    if (const auto& topBar = UserInterfaceController::getInstance().view) {
        topBar->mobileSettingsButton->setVisible(areShown && topBar->isSettingsOffered());
    }
    if (const auto& powers = levels_.view->actions->powersButton) {
        powers->setVisible(areShown);
    }
}

// Play and Change share one place.
void LevelEnding::showPlayButton()
{
    const MobileLevelActionsView& bar = *levels_.view->actions;
    bar.playButton->setVisible(!bar.changeButton->visible());
}

// The win may come while a retest is waiting, which must not run afterwards. The profile is
// updated before the event, so its listeners already see the next level unlocked.
void LevelEnding::win()
{
    retest_.cancel();
    endPowersAndBoosters();
    unlockLevelAfter(levels_.currLevelModel->number);
    EventBroadcaster::broadcastEvent(GameEvent(GameEvent::GAME_OVER));
}

void LevelEnding::lose(bool isRetest)
{
    // While fireworks are active, even a retest makes no offer and is put off by another second.
    // `isLevelEnded` stays set behind the offer, so no test runs until it is answered.
    if (isRetest && !LevelFireworksUtil::isActive) {
        // The screen lock would keep the finger from the offer too. The board stays locked.
        EventBroadcaster::broadcastEvent(ScreenEvent(ScreenEvent::UNLOCK));
        const auto answer = [this](bool isAccepted) { levels_.continueGame(isAccepted); };
        LevelResultController::getInstance().createContinue({this, answer}, LevelResultContinueData::getCostValue());
        return;
    }
    // What arrives before the second test still counts, and may win the level at once.
    levels_.isLevelEnded = false;
    // Other tests may find the same loss during that second; they leave the waiting retest as it
    // is and start no second one.
    if (isRetest || !isLossPending()) {
        retest_ = delayedCall(RETEST_DELAY, {this, [this] { runTest(true); }});
    }
}

void LevelEnding::playOn()
{
    if (!levels_.view) {
        return;
    }
    LevelModel& level = *levels_.currLevelModel;
    resumePlay();
    showPlayButton();
    level.setStars(levels_.data->getStarsAmount());

    // Reads and clears the mark together, so one explosion is settled by one continuation.
    const bool hasExploded = std::exchange(level.bombExploded, false);
    const int price = LevelResultController::getInstance().continueCost();
    // With a price of 70 and 30 coins, 40 are missing and requested. With 70 coins or more, the
    // continuation is paid at once.
    const int missing = price - UserDataController::profile().coins();
    if (missing <= 0) {
        hasExploded ? buyBombMoves(price) : buyMoves(price);
        return;
    }
    // Carries the price worked out above, so the sum charged after the purchase matches the one
    // the shortfall was based on.
    const auto onAnswer = [this, price](bool hasBought) { hasBought ? buyMoves(price) : giveUp(true); };
    goldRequest_.send(Transaction::COINS, missing, "_level_" + level.id, {this, onAnswer});
}

void LevelEnding::buyBombMoves(int price)
{
    levels_.view->resetBombs();
    pay(price, "BombsContinue");
}

void LevelEnding::buyMoves(int price)
{
    LevelModel& level = *levels_.currLevelModel;
    // A level that is not limited by plays is neither charged nor changed.
    if (level.challengeType != LevelChallengeType::PLAYS) {
        return;
    }
    pay(price, "PlaysContinue");
    // The value is set, not added to, and never exceeds the level's own: 25 gives 3, but 2 gives
    // 2.
    level.setChallengeCurrentValue(std::min(CONTINUE_MOVES, level.challengeValue));
    levels_.data->refreshChallenge(std::to_string(level.challengeCurrentValue()), level.number, false);
}

// A price of 0 leaves the coins alone but is still tracked. Level 7 is tracked as "Level_007".
void LevelEnding::pay(int price, std::string_view reason)
{
    const int number = levels_.currLevelModel->number;
    if (price > 0) {
        UserDataController::getInstance().changeCoinsAmount(-price, true, true, reason, number);
    }
    GameAnalyticsController::getInstance().trackResourceEvent(price, "Sink", "GoldBars", reason,
                                                              fmt::format("Level_{:03}", number));
}

void LevelEnding::giveUp(bool discountHeart)
{
    reset();
    // Must come after reset(), which clears the mark. Set again, it keeps later tests from
    // reopening a level that was given up.
    levels_.isLevelEnded = true;
    TutorialController::getInstance().endGame();
    endPowersAndBoosters();
    forfeitStars();
    EventBroadcaster::broadcastEvent(GameEvent(GameEvent::GAME_OVER, discountHeart));
}

// Clears both the panel's count and the model's, so that neither still holds stars when the end is
// announced. Either may already be gone.
void LevelEnding::forfeitStars()
{
    if (levels_.data && levels_.data->stars) {
        levels_.data->stars->amount = 0;
    }
    if (levels_.currLevelModel) {
        levels_.currLevelModel->setStars(0);
    }
}

} // namespace ormelin
