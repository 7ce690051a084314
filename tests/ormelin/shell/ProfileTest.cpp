/*
 * Checks how the player's profile is put together from the local store, from an account's answer
 * and from changes that the account has not confirmed, and how the top bar shows the result. Most
 * tests start the real game through ShellFixture, then either change the profile through its
 * controller or hand a made-up answer straight to the loader. Commands to the test server make
 * saves fail or stall, so that stored changes can be looked at before they are settled.
 */
#include "ShellFixture.h"
#include "ormelin/data/LevelData.h"
#include "ormelin/data/user/UnsavedChanges.h"
#include "ormelin/data/user/UserDataLoaderHelper.h"
#include "ormelin/game/inventory/InventoryController.h"
#include "ormelin/game/inventory/InventoryItemModel.h"
#include "ormelin/game/power/PowerNames.h"
#include "ormelin/map/MapController.h"
#include "ormelin/map/MapModel.h"
#include "ormelin/net/GameRequestController.h"
#include "ormelin/ranking/RankingGlobal.h"
#include "platform/storage/Store.h"
#include "velloqengine/utils/ServerDateUtils.h"

using namespace ormelin;
using testing::Contains;
using testing::IsSupersetOf;

namespace {

struct Profile : ShellFixture {
    // Wraps the user and the levels in the lists that the loader expects, so a test can play an
    // account's answer without a request.
    static void load(Record user, List levels = {})
    {
        UserDataLoaderHelper::loadUserData(Record{{"user", List{std::move(user)}}, {"level", std::move(levels)}});
    }

    // Starts with some lives, and the next one due in 5 s.
    void startCounting(int lives)
    {
        // A life takes 30 minutes, which is 1,800 s. Dating the last one 1,795 s back leaves the 5
        // s.
        start(
            {{std::string(States::USER_DATA_HEARTS), lives},
             {std::string(States::USER_DATA_HEARTS_DATE), toInt(ServerDateUtils::dateToSeconds(Date::now())) - 1795}});
    }

    // The text must match a whole entry, so "2" is not found in "29:59".
    bool comesToShow(const std::string& text, double seconds = 1)
    {
        return driver.waitUntil([&] { return std::ranges::count(driver.texts(), text) > 0; }, seconds);
    }
};

TEST_F(Profile, ALoadedProfileIsMovedPastAWonGateAndOntoASectionThatExists)
{
    // Level 40 is a gate and 30 is not: 30 with three stars stays at 30, while 40 waits without
    // stars and moves to 41 with two. The loaded level 1 leaves the highest at 12. Section "99"
    // does not exist, so level 75 leads to "8", the section of levels 71 to 80.
    start();
    // In rising order, because the highest level never falls.
    const struct {
        int level;
        int stars;
        Value section;
        int expectedLevel;
        const char* expectedSection;
    } cases[] = {
        {12, 0, {}, 12, "2"},  {1, 0, "0", 12, "2"},   {30, 3, "3", 30, "3"},     {40, 0, "4", 40, "4"},
        {40, 2, "4", 41, "5"}, {75, 0, "99", 75, "8"}, {540, 1, "54", 541, "54"},
    };
    for (const auto& each : cases) {
        Record user{{"max_level", each.level}};
        // An empty section stands for an account that sends no map at all, which is different from
        // one that sends a wrong section.
        if (!each.section.isNone()) {
            user["map"] = Record{{"current_section_id", each.section}};
        }
        load(user, {Record{{"level_id", std::to_string(each.level)}, {"stars", each.stars}}});
        // Loading only takes the values over. This call then moves the level and the section, so
        // it has to come second.
        LevelData::adjust();
        EXPECT_EQ(profile().maxLevel(), each.expectedLevel) << each.level;
        EXPECT_EQ(MapController::getInstance().model->currentSectionID(), each.expectedSection) << each.level;
    }
}

TEST_F(Profile, OverlappingLoadsAndGoldSavesEachAnswerTheirOwnCaller)
{
    start();
    GameRequestController& client = GameRequestController::getInstance();
    std::map<std::string, Value> replies;
    // Each answer is filed under the name of its caller, so one that reaches the wrong caller
    // shows up under the wrong name. The map is held by reference and must outlive the requests.
    const auto keepAs = [&](const char* name) {
        return Callback<const Value&>{this, [&replies, name](const Value& reply) { replies[name] = reply; }};
    };
    States::setData(States::USER_DATA_ACCESS_TOKEN, "sandbox-1002-1");
    client.saveToken("sandbox-1002-1", keepAs("log-in"));
    takeCalls();
    RankingGlobal::hasFacebookData = true;

    client.getGameInit(keepAs("whole"));
    client.getOptimizedGameInit(keepAs("short"));
    // The next two saves fail, which are those of 30 and -10, and the third goes through.
    server.control("fail object/save 2");
    player().changeCoinsAmount(30, true, true, "", 0, keepAs("first"));
    player().changeCoinsAmount(-10, true);
    player().changeCoinsAmount(7, true, true, "", 0, keepAs("third"));
    // Nothing has been waited for until here, so the two loads and the three saves are under way
    // together.
    takeCalls();

    EXPECT_TRUE(replies.at("whole").has("inventory"));
    EXPECT_FALSE(replies.at("short").has("inventory"));
    EXPECT_TRUE(replies.at("first").isNone());
    EXPECT_EQ(replies.at("third")["saved"], 1);
    std::vector<int> unsaved;
    const Value stored = UnsavedChanges::all();
    for (const auto& [id, change] : stored.record()) {
        unsaved.push_back(change[UnsavedChanges::COINS].toInt());
    }
    // The change of 7 was saved and is gone from the store. The other two remain, also the one of
    // -10, which had no callback to hear of its failure.
    EXPECT_EQ(unsaved, (std::vector<int>{30, -10}));
}

TEST_F(Profile, AProfileFromTheAccountGetsTheStoredChangesThatTheAccountDoesNotName)
{
    start();
    States::setData(States::USER_DATA_ACCESS_TOKEN, "sandbox-1002-1");
    GameRequestController::getInstance().saveToken("sandbox-1002-1");
    takeCalls();
    RankingGlobal::hasFacebookData = true;
    // The account says 350 gold and 5 lives, and the stored changes are +600 and -1. A change that
    // is not named is added on top: 350 + 600 = 950 and 5 - 1 = 4. A named one is already in the
    // account's numbers and is dropped from the store. An id that is not stored, such as
    // "another", has no effect.
    const struct {
        const char* what;
        Value named;
        int gold;
        int lives;
        size_t stillStored;
    } cases[] = {
        // An account that does not know of ids lacks them all, and is sent them all again.
        {"no list", Value(), 950, 4, 2},
        {"none named", List{}, 950, 4, 2},
        {"the gold named", List{"gold"}, 350, 4, 1},
        {"both named", List{"gold", "life", "another"}, 350, 5, 0},
    };
    for (const auto& each : cases) {
        UnsavedChanges::add("gold", UnsavedChanges::COINS, 600);
        UnsavedChanges::add("life", UnsavedChanges::HEARTS, -1);
        // The account's answer to those sent again must not settle them before the next case.
        server.control("stall object/save");
        Record user{{"coins", 350}, {"hearts", 5}};
        if (!each.named.isNone()) {
            user["applied_changes"] = each.named;
        }
        load(user);
        EXPECT_EQ(profile().coins(), each.gold) << each.what;
        EXPECT_EQ(profile().hearts.amount, each.lives) << each.what;
        EXPECT_EQ(UnsavedChanges::all().size(), each.stillStored) << each.what;
        // The ids are the same in every case, so whatever is still stored must go before the next
        // case adds them again.
        for (const char* id : {"gold", "life"}) {
            UnsavedChanges::settle(id);
        }
        server.control("mend");
    }
}

TEST_F(Profile, StoredChangesThatTheGameCannotHaveMadeAreLeftOutOfTheProfileAndTheAccount)
{
    start();
    States::setData(States::USER_DATA_ACCESS_TOKEN, "sandbox-1002-1");
    GameRequestController::getInstance().saveToken("sandbox-1002-1");
    takeCalls();
    RankingGlobal::hasFacebookData = true;
    // Edited by hand, or left by a fault: only the first is a change that the game makes.
    States::setData("ormelin_user_unsaved_changes", Record{{"1-a-1", Record{{"coins", 600}}},
                                                           {"1-a-2", Record{{"coins", 1e9}}},
                                                           {"1-a-3", Record{{"hearts", -99}}},
                                                           {"1-a-4", Record{{"coins", "lots"}}},
                                                           {"1-a-5", Record{{"stars", 3}}},
                                                           {"1-a-6", "junk"}});
    // This older total is out of range as well. If it were added, the gold would not stay at 950.
    States::setData(States::USER_DATA_COINS_TO_SAVE, 2e9);
    server.control("stall object/save");
    load(Record{{"coins", 350}, {"hearts", 5}, {"applied_changes", List{}}});
    EXPECT_EQ(profile().coins(), 950);
    EXPECT_EQ(profile().hearts.amount, 5);
    const Value stored = UnsavedChanges::all();
    // The refused entries are removed from the store too, so they cannot be sent to the account
    // later.
    EXPECT_EQ(stored.size(), 1U);
    EXPECT_TRUE(stored.has("1-a-1"));
    server.control("mend");
}

TEST_F(Profile, TheTokenStaysOutOfTheStore)
{
    start();
    States::setData(States::USER_DATA_ACCESS_TOKEN, "a-secret");
    EXPECT_EQ(States::getData(States::USER_DATA_ACCESS_TOKEN), "a-secret");
    // Opening the store directly goes round States, which still returns the token from the line
    // before.
    EXPECT_TRUE(Store::open("ormelin_000")->get(States::USER_DATA_ACCESS_TOKEN).isNone());
}

TEST_F(Profile, AStoreEditedOutOfRangeIsBroughtBackWithinItBeforeTheProfileIsBuilt)
{
    const std::string stars = States::key(States::LEVEL_STARS, "3");
    const std::string units = States::key(States::INVENTORY_ITEM_QUANTITY, PowerNames::SWAP);
    start({{std::string(States::USER_DATA_MAX_LEVEL), 99'999},
           {std::string(States::USER_DATA_COINS), 1e12},
           {stars, 7},
           {units, -5}});
    // The values are brought to the nearest end of their range: 99,999 to one past the last level,
    // 1e12 to 1,000,000, and -5 units to 0.
    EXPECT_EQ(profile().maxLevel(), LevelData::MAX_LEVEL + 1);
    EXPECT_EQ(profile().coins(), 1'000'000);
    EXPECT_EQ(InventoryController::getInstance().findItem(PowerNames::SWAP)->quantity(), 0);
    const auto store = Store::open("ormelin_000");
    // The corrected numbers must be in the store itself and not just in the model. The 7 stars
    // have become 3 there.
    EXPECT_EQ(store->get(States::USER_DATA_MAX_LEVEL), LevelData::MAX_LEVEL + 1);
    EXPECT_EQ(store->get(stars), 3);
}

TEST_F(Profile, ANegativeHighestLevelOrGoldInTheStoreStartsFromTheLeast)
{
    startWith({{std::string(States::USER_DATA_MAX_LEVEL), -4}, {std::string(States::USER_DATA_COINS), -380}});
    // Waiting for the model is enough, because only the profile's numbers are checked and not the
    // map.
    ASSERT_TRUE(driver.waitUntil([] { return UserDataController::getInstance().model != nullptr; }, 30));
    EXPECT_EQ(profile().maxLevel(), 1);
    EXPECT_EQ(profile().coins(), 0);
}

using TopBar = Profile;

TEST_F(TopBar, CountsGoldAndTakesBothNumbersFromANewProfile)
{
    start();
    player().changeCoinsAmount(600, true);
    driver.wait(0.3);
    // The number runs up from 1,000 to 1,600. After 0.3 s it must be on its way, between 1,200 and
    // 1,399, neither unmoved nor already at the end.
    EXPECT_THAT(driver.texts(), Contains(testing::MatchesRegex("1,[23]..")));
    EXPECT_TRUE(comesToShow("1,600"));

    load({{"coins", 42}, {"hearts", 1}});
    // There is no wait before this check: a new profile replaces both numbers at once, without
    // counting. With 1 life a full countdown of 30:00 begins.
    EXPECT_THAT(driver.texts(), IsSupersetOf({"42", "1", "30:00"}));
    player().changeHeartsAmount(1, true);
    EXPECT_TRUE(comesToShow("2"));
    EXPECT_EQ(profile().hearts.amount, 2);
}

TEST_F(TopBar, ACountdownBringsALifeAndStartsAgain)
{
    startCounting(1);
    EXPECT_TRUE(comesToShow("00:01", 5));
    // Seeing 29:59 after 00:01 proves that a new countdown runs, since two lives are still fewer
    // than five.
    EXPECT_TRUE(comesToShow("29:59", 4));
    EXPECT_THAT(driver.texts(), Contains("2"));
    EXPECT_EQ(profile().hearts.amount, 2);
}

TEST_F(TopBar, TheFifthLifeDisablesThePlusAndIsAnnouncedInTheLanguageChosenMeanwhile)
{
    startCounting(4);
    EXPECT_TRUE(driver.hasButton("lives"));
    for (const char* button : {"settings", "language", "de_DE"}) {
        driver.tapWhenReady(button);
    }
    // The language must be changed within the 5 s. With four lives still here, the announcement is
    // yet to come and has to be in German.
    EXPECT_EQ(profile().hearts.amount, 4);

    EXPECT_TRUE(comesToShow("Voll", 6));
    // The gold button shows that the top bar can be used again, so the missing lives button means
    // disabled and not merely covered.
    EXPECT_TRUE(driver.waitUntil([&] { return driver.hasButton("gold"); }));
    EXPECT_FALSE(driver.hasButton("lives"));
}

TEST_F(TopBar, ALevelsSpentLifeStaysUnshownOverAnAbsenceAndIsRefundedOnce)
{
    start();
    // The second argument decides whether the top bar follows. Five lives become 2 and are shown
    // as 2, then the level's life makes it 1 in the profile while the bar stays at 2.
    player().changeHeartsAmount(-3, true);
    player().changeHeartsAmount(-1);
    host.setInBackground(true);
    driver.wait(1);
    host.setInBackground(false);
    driver.wait(1);
    EXPECT_EQ(profile().hearts.amount, 1);
    EXPECT_THAT(driver.texts(), Contains("2"));

    // The refund brings the profile to the 2 that the bar has shown all along. If the bar counted
    // it as well, it would show 3.
    player().changeHeartsAmount(1);
    driver.wait(1);
    EXPECT_EQ(profile().hearts.amount, 2);
    EXPECT_THAT(driver.texts(), Contains("2"));
}

} // namespace
