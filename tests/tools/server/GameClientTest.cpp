/*
 * Sends a run of requests through the game's own client and checks that the server answers them
 * with records free of errors and that the account shows their effect.
 */
#include "ormelin/net/GameRequestController.h"
#include "ormelin/ranking/RankingGlobal.h"
#include "support/OnlineTest.h"

namespace {

using namespace ormelin;

using GameClient = support::OnlineTest;

TEST_F(GameClient, TheServerAcceptsWhatTheGameReallySends)
{
    List replies;
    const Callback<const Value&> keep{this, [&](const Value& reply) { replies.push_back(reply); }};
    GameRequestController& client = GameRequestController::getInstance();
    client.init(server.gateway(), server.url(), "ormelin");
    RankingGlobal::hasFacebookData = true;

    client.saveToken("sandbox-1002-1", keep);
    client.saveCoins(-50, keep);
    client.saveHearts(-1, keep);
    client.saveGoldLog(24, -50, 300, "power");
    client.updateInventoryItem("hint", 2, false, keep);
    client.getPointsTotalRankingByLevelID("3", keep, false);
    client.getNonPlayingFriends(51, keep);
    client.getReceivedGifts(keep);
    client.getGameInit(keep);
    driver.wait(0.1);

    // Nine requests are sent, but saveGoldLog takes no callback, so eight replies are kept.
    ASSERT_EQ(replies.size(), 8);
    for (const Value& reply : replies) {
        EXPECT_TRUE(reply.isRecord() && !reply.has("error")) << reply;
    }
    // The last reply has to be the one to getGameInit, sent last, as it shows the sums after the
    // saves: 350 - 50 = 300 coins and 5 - 1 = 4 hearts.
    EXPECT_EQ(replies.back()["user"][0]["coins"], 300);
    EXPECT_EQ(replies.back()["user"][0]["hearts"], 4);
    EXPECT_EQ(server.control("account 1002")["gold_log"].size(), 1);
}

} // namespace
