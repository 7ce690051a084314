/*
 * Plays whole levels through the level controller to check moves, goals, wins and losses, scoring,
 * bombs and owls. Each test starts a level from a few JSON fields, reports words, hits or points
 * as the board would, and lets time run on the driver. Several rules depend on that time: hits or
 * words in one instant count together, and a loss stays pending before the offer to continue
 * appears. The static rocket flag holds such endings back, so the tests that raise it lower it
 * again.
 */
#include "PlayTest.h"
#include "ormelin/data/Settings.h"
#include "ormelin/game/level/data/MobileLevelDataView.h"
#include "ormelin/game/level/mechanics/LevelFireworksUtil.h"
#include "ormelin/game/level/view/PieceFrogController.h"
#include "ormelin/transaction/TransactionController.h"
#include "ormelin/transaction/TransactionEvent.h"
#include "ormelin/ui/UserInterfaceController.h"
#include "platform/gpu/Image.h"
#include "velloqengine/events/EventBroadcaster.h"

using namespace ormelin;

namespace {

constexpr std::string_view OFFER = "LevelResultContinueView";

using Progress = PlayTest;
using Ending = PlayTest;
using Tile = PlayTest;
using Owls = PlayTest;

TEST_F(Progress, AMoveOfSeveralWordsCostsOneMoveAndCountsThoseLongEnough)
{
    play(R"("word_size": 4)");
    levels.notifyMoveStart();
    // No time passes between these words, so together they cost one move. CART and TRACE reach the
    // required 4 letters and AT does not, which makes a progress of 2.
    for (const auto* word : {"CART", "AT", "TRACE"}) {
        levels.notifyWordMatch(word);
    }
    EXPECT_EQ(level().challengeCurrentValue(), 4);
    EXPECT_EQ(progress(), 2);

    // A change of letters in the very next frame is a move of its own.
    driver.wait(Settings::TIME_STEP);
    levels.notifyMoveStart();
    // An empty word still costs a move but adds nothing to the goal.
    levels.notifyWordMatch("");
    EXPECT_EQ(level().challengeCurrentValue(), 3);
    EXPECT_EQ(progress(), 2);
}

TEST_F(Progress, ALetterCountsForItsOwnGoalAndForItsKind)
{
    play(R"("goals": [{"type": "chars", "char": "A", "amount": 9}, {"type": "vogal", "amount": 9}])");
    for (const char letter : {'A', 'E', 'Y', 'T'}) {
        levels.notifyPieceMatch(letter, {});
    }
    EXPECT_EQ(progress(0), 1);
    // A, E and Y count as vowels and T does not. The goal for the letter A gets one of the four.
    EXPECT_EQ(progress(1), 3);
}

TEST_F(Progress, AMossCountsWithItsLastLayer)
{
    play(R"("goals": [{"type": "remove", "amount": 9}], "layout": [["r|2", 0, 0], [0, "s", 0], [0, 0, "T"]])");
    levels.destroyRemove({0, 0});
    levels.destroyRemove({0, 0});
    driver.wait(1.2);
    EXPECT_EQ(progress(), 0);
    // The two hits have not completed a goal, and a second obstacle is now in the list. One hit on
    // the last entry then brings the count to 1.
    ASSERT_EQ(level().vObstacleModel.size(), 2U);

    levels.destroyRemove(level().vObstacleModel.back()->grid);
    EXPECT_EQ(progress(), 1);
}

TEST_F(Ending, PointsThatArriveWhileALossIsPendingStillWin)
{
    play(R"("goals": [{"type": "points", "amount": 500}], "challenge_value": 1)");
    levels.notifyWordMatch("AT");
    driver.wait(1);
    // The only move is spent and the loss is not decided yet; quitting is barred during this time.
    EXPECT_FALSE(levels.canQuit());
    levels.addPoints(500);
    driver.wait(2);
    EXPECT_FALSE(shows(OFFER));
    EXPECT_EQ(UserDataController::profile().maxLevel(), LEVEL + 1);
}

TEST_F(Ending, ALossWaitsForTheRocketAndEachLossIsOfferedOnce)
{
    play(R"("challenge_value": 2)");
    for (int loss = 1; loss <= 2; ++loss) {
        LevelFireworksUtil::isActive = true;
        level().setChallengeCurrentValue(0);
        // Eight tests over 2.4 seconds stand for the many triggers that can ask for the end while
        // a rocket flies. They must lead to one offer once it has landed, so after one tap no
        // second offer may appear.
        for (int test = 0; test < 8; ++test) {
            levels.checkLevelEnded();
            driver.wait(0.3);
        }
        EXPECT_FALSE(shows(OFFER));
        LevelFireworksUtil::isActive = false;
        driver.tapWhenReady("$continue");
        driver.wait(3);
        EXPECT_FALSE(shows(OFFER));
        EXPECT_EQ(level().challengeCurrentValue(), 2) << "no more than the level allows";
    }
    // The price rises with each continue: 500 for the first and 600 for the second.
    EXPECT_EQ(UserDataController::profile().coins(), GOLD - 500 - 600);
}

TEST_F(Ending, TheLevelsPanelMovesBelowTheTopBarWhileTheOfferToContinueIsUp)
{
    play(R"("challenge_value": 1)");
    const auto& panel = levels.data->sprite;
    const auto& bar = UserInterfaceController::getInstance().view->sprite;
    levels.notifyWordMatch("AT");
    ASSERT_TRUE(driver.waitUntil([this] { return shows(OFFER); }, 10));
    driver.wait(2);
    ASSERT_TRUE(bar->isOnStage());
    // The offer brings up the top bar, which would cover a panel left at 0; the panel returns
    // there when the bar goes.
    EXPECT_GE(panel->y(), bar->bounds().bottom());

    driver.tapWhenReady("$continue");
    driver.wait(2);
    EXPECT_EQ(panel->y(), 0);
    EXPECT_FALSE(bar->isOnStage());
}

TEST_F(Ending, GivingUpCancelsTheTestsStillToCome)
{
    play(R"("challenge_value": 1)");
    levels.notifyWordMatch("AT");
    // The last move has just been spent, so a test for the loss is already on its way. After
    // giving up, it must not raise the offer over the result.
    levels.continueGame(false, true);
    driver.wait(6);
    EXPECT_TRUE(levels.isLevelEnded);
    EXPECT_FALSE(shows(OFFER));
    EXPECT_TRUE(shows("LevelResultView"));
}

TEST_F(Ending, TheSeventhSlotIsGrantedAfterItsLevelIsGone)
{
    play("");
    // With this listener gone the purchase is not answered by itself. The test can then send the
    // completion after the level's view no longer exists, and the slot must be granted even so.
    EventBroadcaster::removeEventListeners(TransactionEvent::REQUEST, &TransactionController::getInstance());
    levels.buySeventhSlot();
    levels.continueGame(false, true);
    driver.wait(3);
    ASSERT_FALSE(levels.view);
    EventBroadcaster::broadcastEvent(TransactionEvent(TransactionEvent::COMPLETE));
    EXPECT_TRUE(UserDataController::profile().boughtPieceHand());
}

TEST_F(Tile, ScoresItsLetterDoubledOnMossTimesItsMultiplier)
{
    play(R"("layout": [["E|r|1", 0, "E3"], [0, "s", 0], ["b|r|1", 0, 0]])");
    tileAt({0, 0})->addMultiplier(3);
    // The first E makes 100 * 2 for its moss * 3 = 600, and the second 100 * 3 = 300. The box
    // scores a plain 250: its moss neither doubles it nor is cleared, as the last two checks show.
    // The sum is 1150.
    for (const auto& [cell, score] : {std::pair{Cell{0, 0}, 600}, {{2, 0}, 300}, {{0, 2}, 250}}) {
        tileAt(cell)->createScore();
        EXPECT_EQ(tileAt(cell)->score, score);
    }
    EXPECT_EQ(level().currentPoints, 1150);
    EXPECT_FALSE(level().hasNonDestroyedObstacleOnGrid({0, 0}));
    EXPECT_TRUE(level().hasNonDestroyedObstacleOnGrid({0, 2}));
}

TEST_F(Tile, TwoHitsInOneInstantOnlyUnchainABox)
{
    play(R"("layout": [["c", 0, 0], [0, "s", 0]])");
    const PiecePtr box = tileAt({0, 0});
    // unbox returns true only for the hit that opens the box. The first takes off the chain, the
    // second falls into the same instant and is ignored, and the one after the pause opens it. A
    // further hit must not score the 250 points again.
    EXPECT_FALSE(box->unbox());
    EXPECT_FALSE(box->unbox());
    driver.wait(0.1);
    EXPECT_TRUE(box->unbox());
    EXPECT_FALSE(box->unbox());
    driver.wait(1.1);
    EXPECT_TRUE(box->isDestroyed());
    EXPECT_EQ(level().currentPoints, 250);
}

TEST_F(Tile, ABombTicksOnceASecondWaitsForRocketsAndLeavesTheMoveCountTrue)
{
    play(R"("layout": [["Txn2", 0, "Axn4"], [0, "s", 0]])");
    const PiecePtr bomb = tileAt({0, 0});
    bomb->checkBomb();
    // The second call comes within the same second and is ignored, so the countdown goes from 2 to
    // 1 and not to 0.
    bomb->checkBomb();
    EXPECT_EQ(bomb->countdown(), 1);

    LevelFireworksUtil::isActive = true;
    bomb->checkBomb();
    driver.wait(2.5);
    // The explosion is held back while the rocket flag is up and follows once it is lowered.
    EXPECT_FALSE(level().bombExploded);
    LevelFireworksUtil::isActive = false;
    driver.wait(4);
    EXPECT_TRUE(bomb->isDestroyed());
    EXPECT_EQ(levels.view->lastPiecesGridLenght, 1);

    driver.tapWhenReady("$continue");
    driver.wait(1);
    EXPECT_EQ(level().challengeCurrentValue(), 5) << "a late continue is still a bomb's";
    // After the continue the other bomb stands at 6, up from the 4 in its layout code, and the
    // moves are still the full 5.
    EXPECT_EQ(tileAt({2, 0})->countdown(), 6);
}

TEST_F(Tile, TilesOfOneLookShareATexture)
{
    play(R"("layout": [["E", 0, "E"], [0, "s", 0], ["E2", 0, "Exn2"]])");
    const auto texture = [this](Cell cell) { return tileAt(cell)->image->texture(); };
    // The two plain tiles share one texture; the multiplier and the countdown each change the look
    // and need their own.
    EXPECT_EQ(texture({0, 0}), texture({2, 0}));
    EXPECT_NE(texture({0, 0}), texture({0, 2}));
    EXPECT_NE(texture({0, 0}), texture({2, 2}));
}

TEST_F(Owls, HopBetweenTheFreeCellsOnly)
{
    play(R"("frogs": 1, "layout": [[0, "x", "T"], ["r", "s", 0]])");
    PieceFrogController& owls = *levels.view->frog;
    for (int hop = 0; hop < 4; ++hop) {
        const bool wasFirst = owls.hasOwlsOnPoint({0, 0});
        owls.refreshFrogs();
        // The corner and the last cell are the two free ones, since the others hold a gap, a
        // letter, moss and the start. With one owl, each hop must therefore end on the cell it was
        // not on.
        EXPECT_TRUE(owls.hasOwlsOnPoint(wasFirst ? Cell{2, 1} : Cell{0, 0}));
    }
    // With true as the second argument the start and the moss are accepted too, although the hops
    // above leave them out.
    EXPECT_TRUE(owls.isValidPosition({1, 1}, true));
    EXPECT_TRUE(owls.isValidPosition({0, 1}, true));
}

} // namespace
