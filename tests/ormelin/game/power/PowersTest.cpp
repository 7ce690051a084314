/*
 * Drives the panel of powers as a player would, by tapping its buttons, and watches what follows
 * through two broadcast events: a power that runs and a request to buy gold. The tests set the
 * profile's level and coins and the inventory's units first, then compare runs, requests and what
 * was paid. Purchases are ended by hand with endPurchase, which adds no gold, so a test sets the
 * coins itself.
 */
#include "PlayerTest.h"
#include "ormelin/game/power/MobilePowersView.h"
#include "ormelin/game/power/PowerEvent.h"
#include "ormelin/game/power/PowersController.h"
#include "ormelin/game/power/PowersModel.h"

using namespace ormelin;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct Powers : PlayerTest {
    Powers()
    {
        const auto noteRun = [this](const PowerEvent& event) { runs.push_back(event.powerName); };
        const auto noteRequest = [this](const TransactionEvent& event) {
            requests.push_back(event.transactionType + event.transactionContext + " " + std::to_string(event.value));
        };
        EventBroadcaster::addEventListener(PowerEvent::ON_POWER_SELECTED, {this, noteRun});
        EventBroadcaster::addEventListener(TransactionEvent::REQUEST, {this, noteRequest});
    }

    // Closes the panel before and lets it go for 1.1 seconds, so that it can be called repeatedly
    // within a test. The player's highest level is set to the level being opened. Units that a
    // test creates beforehand are kept; otherwise trick starts with three.
    void openPanel(int number, std::initializer_list<const char*> goalTypes = {"points"})
    {
        powers.destroy();
        driver.wait(1.1);
        player().setMaxLevel(number);
        powers.setPowers();
        powers.init(*makeLevel(number, goalTypes));
        powers.view->show();
        driver.wait(0.5);
    }

    void use(const std::string& name)
    {
        driver.tap("power_" + name);
        driver.wait(0.4);
    }

    PowersController& powers = PowersController::getInstance();
    std::vector<std::string> runs;
    std::vector<std::string> requests;
};

TEST_F(Powers, AStageIsFreeUntilThePlayerIsTwoLevelsBeyondIt)
{
    powers.setPowers();
    const auto bag = powers.model->getPowerByName("bag");
    // Stage 23 costs nothing at highest levels 23 and 24, and 600 from 25 on. Stage 24 has its
    // price throughout.
    for (const auto& [maxLevel, price] : {std::pair{23, 0}, {24, 0}, {25, 600}}) {
        player().setMaxLevel(maxLevel);
        EXPECT_EQ(bag->getPowerCost("23"), price) << maxLevel;
        EXPECT_EQ(bag->getPowerCost("24"), 600) << maxLevel;
    }
}

TEST_F(Powers, TheBadgeCountsWhatIsUnlockedAndSuitsTheGoal)
{
    inventory.create("hammer", 100);
    powers.setPowers();
    // At level 35 the count is 6 for points but 9 for illusions. At 62 the hammer's 100 units join
    // for points only, 9 + 100 = 109, while illusions stay at 12.
    for (const auto& [maxLevel, forPoints, forIllusions] :
         {std::tuple{16, 0, 0}, {20, 3, 3}, {35, 6, 9}, {53, 9, 12}, {62, 109, 12}}) {
        player().setMaxLevel(maxLevel);
        EXPECT_EQ(powers.model->getTotalAmount("points"), forPoints) << maxLevel;
        EXPECT_EQ(powers.model->getTotalAmount("ilusion"), forIllusions) << maxLevel;
    }
}

TEST_F(Powers, TheWandTakesTheTricksPlaceOnceUnlockedIfEitherGoalIsIllusions)
{
    openPanel(20, {"ilusion"});
    EXPECT_THAT(driver.texts(), testing::UnorderedElementsAre("3", "23", "53"));
    use("trick");
    openPanel(35, {"points", "ilusion"});
    // The trick's button is no longer in the panel, so tapping it throws.
    EXPECT_ANY_THROW(use("trick"));
    use("ilusion");
    EXPECT_THAT(runs, ElementsAre("trick", "ilusion"));
}

TEST_F(Powers, AUnitPaysBeforeGoldAndGoldBeforeAPurchase)
{
    inventory.create("trick", 1);
    player().setCoins(899);
    openPanel(42);
    use("trick");
    EXPECT_EQ(units("trick"), 0);
    EXPECT_EQ(player().coins(), 899);
    // With no units left the price of 450 is taken from the gold: 899 - 450 = 449. The next use is
    // one coin short, so it asks for a purchase and runs nothing yet.
    use("trick");
    EXPECT_EQ(player().coins(), 449);
    use("trick");
    EXPECT_EQ(runs.size(), 2);
    EXPECT_THAT(requests, ElementsAre("coins_for_power_transaction_trick_42 450"));

    // Completing the purchase runs the waiting power and charges it then: 500 - 450 = 50.
    player().setCoins(500);
    endPurchase(TransactionEvent::COMPLETE);
    EXPECT_EQ(runs.size(), 3);
    EXPECT_EQ(player().coins(), 50);
    EXPECT_EQ(units("trick"), 0);
}

TEST_F(Powers, ALaterPurchaseDoesNotPayForARequestThatHasEnded)
{
    const std::function<void()> endings[] = {
        [] { endPurchase(TransactionEvent::ABANDONED); },
        [] { endPurchase(TransactionEvent::DENIED); },
        // With too little gold.
        [] { endPurchase(TransactionEvent::COMPLETE); },
        [this] { openPanel(43); },
    };
    // An item with zero units keeps the panel from starting with three, so each use has to turn to
    // gold.
    inventory.create("trick", 0);
    openPanel(42);
    for (const auto& end : endings) {
        player().setCoins(0);
        use("trick");
        end();
        player().setCoins(1000);
        // If an ending had left its request waiting, this purchase would run the trick and take
        // 450 from the 1000 coins.
        endPurchase(TransactionEvent::COMPLETE);
        EXPECT_EQ(player().coins(), 1000);
    }
    EXPECT_EQ(requests.size(), 4);
    EXPECT_THAT(runs, IsEmpty());
}

TEST_F(Powers, ATapThatRunsNothingCostsNothing)
{
    openPanel(42);
    // As the joker booster does.
    powers.model->selectPower("trick");
    use("trick");
    EXPECT_FALSE(powers.model->getPowerByName("trick")->isPowerFree);

    powers.unSelectPower();
    driver.tap("power_trick");
    // Closing straight after the tap, without the wait that use has, catches the power before it
    // runs.
    powers.destroy();
    driver.wait(2);
    EXPECT_THAT(runs, IsEmpty());
    EXPECT_EQ(units("trick"), 3);
    EXPECT_THAT(driver.windows(), IsEmpty());
}

} // namespace
