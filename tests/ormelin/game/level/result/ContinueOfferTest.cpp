/*
 * Checks the offer to play on after a failed level: its price, its text and the one answer it may
 * give. offer() opens it through the result controller and adds each reply to a list, so comparing
 * the whole list also catches a second answer. Price and answers carry over from one offer to the
 * next within a test, which makes the order of the steps matter.
 */
#include "LevelWindowsTest.h"
#include "ormelin/game/level/goal/LevelAlmostWinUtil.h"
#include "ormelin/game/level/result/LevelResultContinueData.h"
#include "ormelin/game/level/result/LevelResultContinueUtil.h"
#include "ormelin/transaction/TransactionEvent.h"

using namespace ormelin;

namespace {

using Answers = std::vector<bool>;

struct ContinueOffer : LevelWindowsTest {
    void offer(double seconds = 1.6)
    {
        driver.wait(0.5);
        results.createContinue({this, [this](bool playsOn) { answers.push_back(playsOn); }},
                               LevelResultContinueData::getCostValue());
        driver.wait(seconds);
    }

    static void completePurchase() { EventBroadcaster::broadcastEvent(TransactionEvent(TransactionEvent::COMPLETE)); }

    Answers answers;
};

TEST_F(ContinueOffer, ItAnswersOnceAndNotBeforeItStands)
{
    // At 1.3 seconds the offer still ignores touches and the back button. The further 0.3 brings
    // it to the 1.6 that offer() waits by default, when it does answer.
    offer(1.3);
    pressBack();
    driver.tap(Point{200, 540});
    EXPECT_TRUE(answers.empty());

    driver.wait(0.3);
    tapTwice("$continue");
    pressBack();
    EXPECT_EQ(answers, Answers{true});

    offer();
    EXPECT_TRUE(shows("600"));
    pressBack();
    pressBack();
    driver.wait(1);
    EXPECT_EQ(answers, (Answers{true, false}));
    EXPECT_EQ(shown["heart"], -1);
    EXPECT_TRUE(driver.windows().empty());
}

TEST_F(ContinueOffer, OnlyAPurchaseThatItIsWaitingForContinues)
{
    // One coin short of the first price of 500, so the tap leaves the offer waiting for a purchase
    // instead of answering.
    player().setCoins(499);
    offer();
    driver.tap("$continue");
    EXPECT_TRUE(answers.empty());
    player().setCoins(500);
    completePurchase();
    EXPECT_EQ(answers, Answers{true});

    offer();
    driver.tap("$continue");
    // Ending the offer also ends its wait, so the purchase that completes afterwards adds no third
    // answer.
    driver.tap("$end");
    player().setCoins(5000);
    completePurchase();
    EXPECT_EQ(answers, (Answers{true, false}));
}

TEST_F(ContinueOffer, APrizeMakesOneOfferFree)
{
    LevelResultContinueUtil::maskAsUsed();
    EXPECT_FALSE(LevelResultContinueUtil::canUseRewardedContinue());
    offer();
    EXPECT_TRUE(shows("0"));
    driver.tap("$continue");
    EXPECT_EQ(results.continueCost(), 0);

    offer();
    EXPECT_EQ(results.continueCost(), 600);
    // Granted while the second offer stands, the prize answers it at once, without a tap. The list
    // price has still gone from 500 through 600 to 700, so free continues raise it too.
    LevelResultContinueUtil::maskAsUsed();
    EXPECT_EQ(answers, (Answers{true, true}));
    EXPECT_EQ(results.continueCost(), 0);
    EXPECT_EQ(LevelResultContinueData::getCostValue(), 700);
}

TEST_F(ContinueOffer, ANearMissNamesWhatIsLeftUnlessABombWentOff)
{
    LevelAlmostWinUtil::isAlmostWin = true;
    // The first goal is met at 8 of 8 and the second stands at 3 of 5, which gives the 2 boxes in
    // the text.
    level->vGoals = {{"remove", "", 8, 8}, {"boxes", "", 5, 3}};
    offer();
    EXPECT_TRUE(shows("Just 2 boxes to go!"));
    driver.tap("$continue");

    level->bombExploded = true;
    offer();
    EXPECT_TRUE(shows("The bomb went off!"));
    driver.tap("$continue");
    EXPECT_FALSE(level->bombExploded);
}

} // namespace
