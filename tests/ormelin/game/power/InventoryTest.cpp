/*
 * Checks how item quantities change, both for a guest and for a signed-in player. A guest's change
 * takes effect on the device and calls back at once. After signIn, a change goes to the local web
 * server at /gateway and waits there until deliverReplies hands back the answer. The note callback
 * collects the outcomes in order, so a test sees both the quantity and what each caller was told.
 */
#include "PlayerTest.h"
#include "ormelin/net/GameRequestController.h"
#include "platform/net/Amf.h"
#include "platform/services/Device.h"
#include "webserver/WebServer.h"

using namespace ormelin;
using testing::ElementsAre;

namespace {

struct Inventory : PlayerTest {
    static Value stored(const std::string& id)
    {
        return SharedObjectPersist::getInstance().getData("ormelin_inventory_item_quantity_" + id);
    }

    void signIn()
    {
        setDeviceOnline(true);
        RankingGlobal::hasFacebookData = true;
        GameRequestController::getInstance().init(server.url("/gateway"), server.url("/"), "1");
        inventory.create("trick", 3);
    }

    void answer(const Value& success) { server.answer("/gateway", {amf::encodeReply({Record{{"success", success}}})}); }

    support::WebServer server;
    std::vector<bool> outcomes;
    const Callback<bool> note{this, [this](bool isApplied) { outcomes.push_back(isApplied); }};
};

TEST_F(Inventory, AGuestsUnitsAreKeptOnTheDevice)
{
    // The item comes twice, first with its quantity as text. The first record wins, and create
    // leaves an existing item alone, so bag stays at 0 rather than becoming 9 or 3.
    inventory.init({Record{{"itemId", "bag"}, {"quantity", "0"}}, Record{{"itemId", "bag"}, {"quantity", 9}}});
    inventory.create("bag", 3);
    inventory.create("swap", 3);
    EXPECT_EQ(units("bag"), 0);
    EXPECT_EQ(stored("swap"), Value(3));

    // Nothing stops the count at zero: 0 - 1 is stored as -1.
    inventory.findItem("bag")->changeQuantity(-1, note);
    EXPECT_EQ(stored("bag"), Value(-1));
    EXPECT_THAT(outcomes, ElementsAre(true));
}

TEST_F(Inventory, OverlappingChangesAreEachSettledByTheirOwnReply)
{
    signIn();
    answer("true");
    inventory.findItem("trick")->changeQuantity(-1, note);
    inventory.findItem("trick")->changeQuantity(5, note);
    // Neither change counts before its reply; then 3 - 1 + 5 gives 7, while the device's stored
    // value stays at 3.
    EXPECT_EQ(units("trick"), 3);

    support::deliverReplies();
    EXPECT_EQ(units("trick"), 7);
    EXPECT_EQ(stored("trick"), Value(3));
    EXPECT_THAT(outcomes, ElementsAre(true, true));
}

TEST_F(Inventory, ARefusalAndAFailedCallChangeNothingAndSaySo)
{
    signIn();
    answer("false");
    inventory.findItem("trick")->changeQuantity(1, note);
    support::deliverReplies();
    // An empty body with status 503 must reach the callback as false too, just like a refusal.
    server.answer("/gateway", {"", 503});
    inventory.findItem("trick")->changeQuantity(1, note);
    support::deliverReplies();

    EXPECT_EQ(units("trick"), 3);
    EXPECT_THAT(outcomes, ElementsAre(false, false));
}

TEST_F(Inventory, AChangeIsAnsweredThoughTheInventoryIsReloadedMeanwhile)
{
    signIn();
    answer(true);
    inventory.findItem("trick")->changeQuantity(1, note);
    // Reloading drops the item while its call is still under way, yet the callback must run.
    inventory.init({});
    support::deliverReplies();
    EXPECT_THAT(outcomes, ElementsAre(true));
}

} // namespace
