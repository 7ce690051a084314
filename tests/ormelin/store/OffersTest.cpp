// The offers that are switched off on the device, switched on.
#include "ormelin/game/booster/BoosterNames.h"
#include "ormelin/game/inventory/InventoryController.h"
#include "ormelin/game/inventory/InventoryItemModel.h"
#include "ormelin/map/MapFixture.h"
#include "ormelin/store/StoreController.h"
#include "ormelin/store/StoreData.h"
#include "ormelin/store/pack/PackUtil.h"
#include "platform/services/Device.h"

namespace ormelin {
namespace {

using testing::Contains;
using testing::IsEmpty;

struct OffersTest : MapFixture {
    // The gold is stored before the game starts, so that the profile is read with it; the device
    // goes online only once the game is running.
    void startWith(int gold)
    {
        store(States::USER_DATA_COINS, gold);
        startAt(60);
        platform::setDeviceOnline(true);
    }

    // Takes the switch of the wanted offer by reference and turns it on first, because the store
    // decides what to show while it loads.
    void open(bool& offerSwitch)
    {
        offerSwitch = true;
        StoreController::getInstance().loadAndShow();
        driver.wait(1);
        EXPECT_THAT(driver.overflowingTexts(), IsEmpty());
    }

    void buy()
    {
        // The approval applies to the next purchase, so it has to be in place before the button is
        // tapped.
        platform::runSandboxCommand({"billing", "next", "approve"});
        driver.tapWhenReady("$buy");
        driver.wait(3);
        EXPECT_THAT(driver.windows(), IsEmpty());
        EXPECT_FALSE(driver.isBusy());
    }

    static int gold() { return UserDataController::profile().coins(); }

    // A power without an inventory entry counts as the starting stock, so differences before and
    // after a purchase hold for it too.
    static int units(std::string_view name)
    {
        const auto item = InventoryController::getInstance().findItem(name);
        return item ? item->quantity() : InventoryController::STARTING_UNITS;
    }
};

// Days 3, 9 and 18 stand for the turns of the richer packs: champions on day 3, super on day 6,
// champions on day 9. The gold grows by a tenth with each return of a pack: 6480 becomes 7128, and
// 3150 has grown twice by day 18, to 3811.5, cut to 3811. On other days, such as day 4, the
// starter pack is back.
TEST(PackUtilTest, RicherPacksTakeTurnsEveryThirdDay)
{
    const struct {
        int hours;
        std::string_view kind;
        int gold;
    } cases[] = {{23, "starter_pack", 660},    {3 * 24, "champions_pack", 6480}, {4 * 24, "starter_pack", 660},
                 {6 * 24, "super_pack", 3150}, {9 * 24, "champions_pack", 7128}, {18 * 24, "super_pack", 3811}};
    for (const auto& expected : cases) {
        PackUtil::choosePack(expected.hours);
        EXPECT_EQ(PackUtil::currentPack().kind, expected.kind) << expected.hours;
        EXPECT_EQ(PackUtil::currentPack().gold, expected.gold) << expected.hours;
    }
}

TEST_F(OffersTest, TheSuperPackGrantsItsOwnContentsAndNoPackageOfGold)
{
    startWith(100);
    PackUtil::choosePack(6 * 24);
    open(StoreData::IS_STARTER_PACK);
    const int swaps = units("swap");
    buy();
    // Exactly 100 + 3150: a package of gold credited on top of the pack's own contents would show
    // here.
    EXPECT_EQ(gold(), 3250);
    EXPECT_EQ(units("swap"), swaps + 2);
}

TEST_F(OffersTest, ThePromotionCreditsItsPackage)
{
    startWith(100);
    open(StoreData::IS_PROMOTION);
    // Two packages can be on promotion, so the test reads from the screen which one it is before
    // it buys.
    const bool showsSmaller = std::ranges::count(driver.texts(), "3,150") > 0;
    buy();
    EXPECT_EQ(gold(), 100 + (showsSmaller ? 3150 : 6480));
}

TEST_F(OffersTest, TheBoosterOfferBuysTheMissingGoldFirst)
{
    startWith(100);
    // The booster has to be named before the store opens, since the offer is made for it.
    StoreData::boosterName = BoosterNames::EXTRA_MOVES;
    open(StoreData::IS_BOOSTER);
    EXPECT_THAT(driver.texts(), Contains("990"));
    const int before = units(BoosterNames::EXTRA_MOVES);
    buy();
    // 100 gold does not cover the price of 990, so a package of 3150 is bought first and the
    // booster paid from it, which leaves 2260.
    EXPECT_EQ(gold(), 100 + 3150 - 990);
    EXPECT_EQ(units(BoosterNames::EXTRA_MOVES), before + 3);
}

TEST_F(OffersTest, ThePowerOfferSellsThreeUnitsOfAnUnlockedPower)
{
    startWith(2000);
    open(StoreData::IS_POWER);
    // The offer may be for either of two powers, told apart by price: 2000 - 490 leaves 1510 for
    // the trick, 2000 - 990 leaves 1010 for the bag.
    const bool showsTrick = std::ranges::count(driver.texts(), "490") > 0;
    const auto power = showsTrick ? "trick" : "bag";
    const int before = units(power);
    buy();
    EXPECT_EQ(gold(), showsTrick ? 1510 : 1010);
    EXPECT_EQ(units(power), before + 3);
}

} // namespace
} // namespace ormelin
