/*
 * Checks the boosters a player can pick before a level: which are offered, what they cost and when
 * they take effect. The window tests build a bare window around the real slots and tap them as a
 * player would, while the others call the controller or its model directly. Selection, units and
 * coins are kept apart, so the tests often check all three after one step. The slots, the
 * inventory and the window can each arrive or be replaced at different times, and several tests
 * vary that order.
 */
#include "PlayerTest.h"
#include "ormelin/game/booster/BoosterController.h"
#include "ormelin/game/booster/BoosterUtil.h"
#include "ormelin/game/booster/BoostersModel.h"
#include "ormelin/gpu/ButtonObject.h"
#include "ormelin/gpu/GpuGlobal.h"
#include "ormelin/gpu/GpuObject.h"
#include "platform/gpu/Button.h"
#include "platform/vector/Container.h"

using namespace ormelin;
using testing::UnorderedElementsAre;

namespace {

struct Boosters : PlayerTest {
    Boosters() { player().setMaxLevel(32); }

    void openWindow(BoosterWindow kind = BoosterWindow::levelDetail)
    {
        // The order matters: createView() receives the vector art before the window is made from
        // it, and attachView() can come only once that window exists.
        const auto art = vec::Container::create();
        art->setFixedBounds(Rect{0, 0, 440, 500});
        boosters.createView(art, level, kind);
        window = GpuObject::create(art, 1);
        window->updateButtonsIndex();
        GpuGlobal::FRONT->addChild(window->container);
        boosters.attachView(window);
    }

    void closeWindow()
    {
        // The controller lets go of its view first, while the window it was attached to still
        // exists.
        boosters.destroyView();
        window->destroy();
    }

    void tapMoves()
    {
        driver.tap("$booster_button_1");
        driver.wait(0.2);
    }

    BoosterModel& booster(std::string_view name) const { return *boosters.model->getBoosterByName(name); }

    BoosterController& boosters = BoosterController::getInstance();
    const std::shared_ptr<LevelModel> level = makeLevel(5);
    std::shared_ptr<GpuObject> window;
};

TEST_F(Boosters, TheOfferFollowsTheFirstGoalAndTheBombs)
{
    boosters.init();
    // Only the first goal counts, so "ilusion" in second place still brings fireworks. A bomb
    // moves extra_bomb_moves into the third place, or into the second when the illusion booster
    // already holds the third.
    const struct {
        std::shared_ptr<LevelModel> level;
        bool hasBomb;
        const char* second;
        const char* third;
    } cases[] = {
        {makeLevel(1, {"points", "ilusion"}), false, "extra_joker", "extra_fireworks"},
        {makeLevel(1), true, "extra_joker", "extra_bomb_moves"},
        {makeLevel(1, {"ilusion"}), false, "extra_joker", "extra_ilusion"},
        {makeLevel(1, {"ilusion"}), true, "extra_bomb_moves", "extra_ilusion"},
    };
    for (const auto& each : cases) {
        each.level->maxBomb = each.hasBomb ? 1 : 0;
        const auto offer = boosters.model->getBoostersByLevel(*each.level);
        EXPECT_EQ(offer[0]->name, "extra_moves");
        EXPECT_EQ(offer[1]->name, each.second);
        EXPECT_EQ(offer[2]->name, each.third);
    }
}

TEST_F(Boosters, PlayChargesOnlyForOfferedSelectionsWithoutUnits)
{
    inventory.create("extra_joker", 0);
    inventory.create("extra_ilusion", 0);
    boosters.init();
    for (const char* name : {"extra_moves", "extra_joker", "extra_ilusion"}) {
        booster(name).isActive = true;
    }
    // The 800 pays for extra_joker alone: extra_moves still has units, and extra_ilusion is
    // selected but not offered for this level. Passing false asks whether play may start without
    // spending anything.
    player().setCoins(799);
    EXPECT_FALSE(boosters.isBoosterOk(*level));
    player().setCoins(800);
    EXPECT_TRUE(boosters.model->isBoosterOk(*level, false));
    EXPECT_EQ(player().coins(), 800);
    EXPECT_TRUE(boosters.isBoosterOk(*level));
    EXPECT_EQ(player().coins(), 0);
    EXPECT_EQ(units("extra_joker"), 0);
}

TEST_F(Boosters, ASlotBuysAUnitWhenItsOwnPurchaseCompletesAndRefundsNothing)
{
    inventory.create("extra_moves", 0);
    boosters.init();
    openWindow();
    tapMoves();
    // Once abandoned, the purchase no longer belongs to the slot, so a later completion must not
    // select the booster even though 450 coins would now pay for it.
    endPurchase(TransactionEvent::ABANDONED);
    player().setCoins(450);
    endPurchase(TransactionEvent::COMPLETE);
    EXPECT_FALSE(booster("extra_moves").isActive);

    player().setCoins(449);
    tapMoves();
    player().setCoins(450);
    endPurchase(TransactionEvent::COMPLETE);
    driver.wait(0.1);
    EXPECT_EQ(SharedObjectPersist::getInstance().getData("booster_extra_moves"), Value("true"));
    EXPECT_THAT(driver.texts(), UnorderedElementsAre("1", "3", "243"));

    // The second tap takes back the selection but not the purchase: the unit stays in the
    // inventory and the 450 coins stay spent.
    tapMoves();
    EXPECT_FALSE(booster("extra_moves").isActive);
    EXPECT_EQ(units("extra_moves"), 1);
    EXPECT_EQ(player().coins(), 0);
}

TEST_F(Boosters, SlotsThatComeLateJoinTheWindowThatIsOpenThen)
{
    openWindow();
    closeWindow();
    // The first window is already closed when init() finally runs, so the slots have to join this
    // second one.
    openWindow(BoosterWindow::loss);
    driver.wait(0.5);
    boosters.init();
    driver.wait(0.2);
    EXPECT_THAT(driver.texts(), UnorderedElementsAre("3", "3", "243"));
    EXPECT_EQ(window->getButton("$booster_button_2")->button->position(), (Point{146, 264}));
    tapMoves();
    EXPECT_TRUE(booster("extra_moves").isActive);
}

TEST_F(Boosters, ALogInRebuildsTheOpenSlotsOverTheNewInventory)
{
    boosters.init();
    openWindow();
    tapMoves();
    // Replaces the inventory while a booster is selected. The rebuilt slots must show the new 7
    // units and drop the old selection, yet still answer taps.
    inventory.init({Record{{"itemId", "extra_moves"}, {"quantity", 7}}});
    boosters.reload();
    EXPECT_THAT(driver.texts(), UnorderedElementsAre("7", "3", "243"));
    EXPECT_FALSE(booster("extra_moves").isActive);
    tapMoves();
    EXPECT_TRUE(booster("extra_moves").isActive);
}

TEST_F(Boosters, NothingActsOrIsSpentAfterThePlayHasEnded)
{
    boosters.init();
    booster("extra_moves").isActive = true;
    // Ending at 4.9 seconds is too early for any effect, so the unit is kept. By 5.15 one move has
    // been added and a unit spent, and by 6 all three moves are in for a single unit, which shows
    // that the unit goes once per play and not per move.
    for (const auto& [secondsPlayed, moves, unitsLeft] : {std::tuple{4.9, 10, 3}, {5.15, 11, 2}, {6, 13, 1}}) {
        level->setChallengeCurrentValue(10);
        boosters.beginPlay(level, {});
        driver.wait(secondsPlayed);
        boosters.endPlay();
        // Gives moves still due from the ended play time to arrive, which they must not.
        driver.wait(2);
        EXPECT_EQ(level->challengeCurrentValue(), moves);
        EXPECT_EQ(units("extra_moves"), unitsLeft);
    }
}

} // namespace
