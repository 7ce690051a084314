/*
 * Checks what the end of a level pays, shows and stores. finish() sets up a played level, takes a
 * life and runs until the result window exists, after which each test reads the player, the
 * recorded counters and the stored values. A win returns the life that finish() took, while a loss
 * doesn't. The last test puts a server behind the game to tell apart results kept there and on the
 * device.
 */
#include "LevelWindowsTest.h"
#include "ormelin/display/loading/PreloaderEvent.h"
#include "ormelin/net/GameRequestController.h"
#include "platform/services/Device.h"
#include "support/GameServer.h"

using namespace ormelin;

namespace {

struct LevelResult : LevelWindowsTest {
    // Ends a play, and runs until its window has been built.
    void finish(bool isWon, int starsBefore, int stars, bool showsLostLife = true)
    {
        // The earlier best goes into both fields, so the new stars are those above it.
        level->setMaxStars(starsBefore);
        level->initialStars = starsBefore;
        level->setStars(stars);
        level->currentPoints = 4200;
        // The first goal is always met at 5 of 5, so the second, at 8 or 3 of 8, decides between a
        // win and a loss.
        level->vGoals[0].current = 5;
        level->vGoals[1].current = isWon ? 8 : 3;
        UserDataController::getInstance().changeHeartsAmount(-1);
        results.init(level, showsLostLife);
        ASSERT_TRUE(driver.waitUntil([this] { return results.view != nullptr; }));
    }

    static int stored(std::string_view prefix) { return States::getData(States::key(prefix, "12")).toInt(); }
};

TEST_F(LevelResult, AWinPaysOnlyForNewStarsAndGivesTheLifeBack)
{
    struct Case {
        int before;
        int stars;
        int gold;
    };
    // The first star pays 7, the second 8 and the third 15. Going from 1 to 3 stars therefore pays
    // 8 + 15 = 23, and a replay with fewer stars than before pays nothing and leaves the stored
    // best alone.
    for (const auto [before, stars, gold] :
         std::vector<Case>{{0, 0, 0}, {0, 1, 7}, {0, 3, 30}, {1, 2, 8}, {1, 3, 23}, {2, 3, 15}, {3, 1, 0}}) {
        SCOPED_TRACE(fmt::format("from {} to {} stars", before, stars));
        const int goldBefore = player().coins();
        shown.clear();
        driver.forgetSounds();

        finish(true, before, stars);
        driver.wait(3.5);
        EXPECT_EQ(player().coins() - goldBefore, gold);
        EXPECT_EQ(shown["gold"], gold);
        EXPECT_EQ(heard("sGold"), std::max(stars - before, 0));
        EXPECT_EQ(player().hearts.amount, 5);
        EXPECT_EQ(stored(States::LEVEL_STARS), std::max(before, stars));
        EXPECT_TRUE(shows("4200"));
        EXPECT_FALSE(driver.hasButton("$close"));
        // finish() waits for a view to exist, so one left over from this case would end the next
        // wait too early.
        results.destroyResult();
    }
}

TEST_F(LevelResult, LeavingAWinEarlyKeepsItsGoldAndEndsItsShow)
{
    finish(true, 0, 3);
    driver.wait(0.8);
    tapTwice("$continue");
    // Long enough for the rest of the show to have run, so the counts prove that leaving stopped
    // it after one sound, although all 30 gold was paid.
    driver.wait(4);

    EXPECT_EQ(screens, std::vector<std::string>{"map"});
    EXPECT_EQ(shown["gold"], 30);
    EXPECT_EQ(heard("sGold"), 1);
    EXPECT_EQ(heard("sFireworks"), 0);
}

TEST_F(LevelResult, ALossShowsTheMissedGoalAndKeepsNoNewStars)
{
    finish(false, 1, 2);
    driver.wait(1);
    EXPECT_TRUE(shows("3/8"));
    EXPECT_FALSE(shows("5/5"));
    EXPECT_EQ(stored(States::LEVEL_STARS), 1);
    EXPECT_EQ(player().coins(), 1000);
    EXPECT_EQ(player().hearts.amount, 4);
}

TEST_F(LevelResult, TheLostLifeIsShownOnceAndNoRetryStartsWithoutLives)
{
    // Leaves one life, which finish() then takes, so the retry opens the lives window instead of a
    // level.
    UserDataController::getInstance().changeHeartsAmount(-4);
    finish(false, 0, 0);
    driver.tapWhenReady("$try_again");
    closeLivesWindow();
    driver.tapWhenReady("$close");
    EXPECT_EQ(shown["heart"], -1);

    // The offer to continue has shown this one already.
    finish(false, 0, 0, false);
    EventBroadcaster::broadcastEvent(PreloaderEvent(PreloaderEvent::DESTROY));
    driver.tapWhenReady("$close");
    EXPECT_EQ(shown["heart"], -1);
}

TEST_F(LevelResult, AWinThatTheServerDoesNotTakeIsKeptOnTheDevice)
{
    support::GameServer server;
    setDeviceOnline(true);
    GameRequestController::getInstance().init(server.gateway(), server.url(), "ormelin");
    RankingGlobal::hasFacebookData = true;
    // Chosen again as a level of the server's profile, since the fixture's constructor picked one
    // that is stored on the device.
    chooseLevel(false);
    const auto win = [&](std::string_view reply, int stars) {
        server.control(fmt::format("reply object/save {}", reply));
        finish(true, 0, stars);
        driver.wait(1);
        results.destroyResult();
        return stored(States::LEVEL_STARS);
    };

    // A result that the server saves leaves 0 stars on the device. When it answers 0, the 2 stars
    // are kept locally, and a later refused win with 1 star doesn't lower them.
    EXPECT_EQ(win(R"({"saved":1})", 3), 0);
    EXPECT_EQ(win(R"({"saved":0})", 2), 2);
    EXPECT_EQ(win(R"({"saved":0})", 1), 2);
    EXPECT_EQ(stored(States::LEVEL_MAX_POINTS), 4200);
}

} // namespace
