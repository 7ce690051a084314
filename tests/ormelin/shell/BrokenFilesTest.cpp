// A damaged file among those shipped with the game is told of, and the player finds the way back to the map.

#include "drive/bot/Lexicon.h"
#include "drive/bot/Player.h"
#include "ormelin/data/Screen.h"
#include "ormelin/data/user/UserDataController.h"
#include "ormelin/error/BrokenFileView.h"
#include "ormelin/game/level/LevelController.h"
#include "ormelin/mobile/persist/States.h"
#include "platform/core/Json.h"
#include "platform/host/Application.h"
#include "support/HostTest.h"
#include "support/ReportedErrors.h"
#include "support/ShippedFiles.h"
#include "velloqengine/core/ScreenManager.h"

#include <gmock/gmock.h>

namespace ormelin {
namespace {

using testing::Contains;
using testing::Each;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// LEVEL, LEVEL_FILE and the button name "level_4" written out in the tests all mean the same
// level, so they have to change together.
constexpr int LEVEL = 4;
constexpr std::string_view LEVEL_FILE = "json/levels/level_004.json";
constexpr std::string_view TITLE = "Damaged file";

struct BrokenFiles : support::HostTest {
    // The highest level goes into the store before the game starts, and its button is the sign
    // that the map is up. Files that the start itself reads must therefore be damaged before this
    // call.
    void startOnMap(int maxLevel = LEVEL)
    {
        startWith({{std::string(States::USER_DATA_MAX_LEVEL), maxLevel}});
        const std::string button = fmt::format("level_{}", maxLevel);
        ASSERT_TRUE(driver.waitUntil([&] { return driver.hasButton(button) && !driver.isBusy(); }, 30));
    }

    bool saysDamaged() const
    {
        // The flag alone tells only that the view exists. The title among the driver's texts shows
        // that the player is told as well.
        const auto texts = driver.texts();
        return BrokenFileView::isCreated && std::ranges::find(texts, TITLE) != texts.end();
    }

    void closeBox()
    {
        driver.tapWhenReady("$cancel");
        // The tap does not end the wait by itself: callers look at the map or for a second box
        // next, so the flag has to fall first.
        ASSERT_TRUE(driver.waitUntil([] { return !BrokenFileView::isCreated; }));
    }

    // Closes the box, and finds the map working under it.
    void goBackToMap(double patience = drive::Driver::DEFAULT_PATIENCE)
    {
        ASSERT_TRUE(driver.waitUntil([this] { return saysDamaged(); }, patience));
        closeBox();
        ASSERT_TRUE(driver.waitUntil([] { return ScreenManager::getInstance().getCurrentScreenId() == Screen::MAP; }));
        // Coming back to the map offers the highest level again.
        if (driver.waitUntil([this] { return saysDamaged(); }, 3)) {
            closeBox();
        }
        EXPECT_TRUE(driver.waitUntil([this] { return driver.hasButton("level_3"); }));
        // Five lives are expected after each way back, also after the level that was played and
        // won, so no caller may start with fewer.
        EXPECT_EQ(UserDataController::profile().hearts.amount, 5);
    }

    // Two taps are needed: the first on the map's button for the level, the second on the play
    // button that follows it.
    void playLevel()
    {
        driver.tapWhenReady("level_4");
        driver.tapWhenReady("$play");
    }

    // A level's file, with these fields changed.
    std::string levelWith(std::string_view fields, std::string_view levelFile = LEVEL_FILE) const
    {
        // Starting from the shipped text keeps the changes of one case out of the next, although
        // the file has been replaced in between.
        Value file = parseJson(shipped.original(levelFile));
        const Value changes = parseJson(fields);
        for (const auto& [key, value] : changes.record()) {
            // A key is replaced as a whole and nothing is merged below it: {"goals": []} leaves a
            // level with no goals at all.
            file.set(key, value);
        }
        return toJson(file);
    }

    // The error tracker hears of each damaged file that the game meets.
    void expectReported(std::string_view file)
    {
        // Each() also holds for an empty list, so without this line a damaged file that nobody
        // reported would pass.
        ASSERT_THAT(errors.messages, Not(IsEmpty()));
        EXPECT_THAT(errors.messages, Each(HasSubstr(file)));
        // Clearing lets a loop over several cases see just the reports of its current case.
        errors.messages.clear();
    }

    support::ShippedFiles shipped;
    support::ReportedErrors errors;
};

TEST_F(BrokenFiles, ALevelFileThatDescribesNoPlayableLevelSaysSoInsteadOfAFailedConnection)
{
    // Each case spoils one field and leaves the others as shipped. They stay valid JSON, so it is
    // the content that has to be refused: {"id": "5"}, for example, is well formed but stands in
    // the file of level 4.
    const std::string_view cases[] = {R"({"id": null})",
                                      R"({"id": "5"})",
                                      R"({"layout": null})",
                                      R"({"goals": []})",
                                      R"({"goals": [{"type": "teleport", "amount": 3}]})",
                                      R"({"stars_points": [100]})",
                                      R"({"challenge_value": 0})",
                                      R"({"challenge_value": 1000000000})"};
    // The file is already damaged when the game starts, so the start with a level file of this
    // kind is covered too.
    shipped.replace(LEVEL_FILE, levelWith(cases[0]));
    startOnMap();
    for (const std::string_view fields : cases) {
        SCOPED_TRACE(fields);
        // Each opening reads the file anew.
        shipped.replace(LEVEL_FILE, levelWith(fields));
        driver.tapWhenReady("level_4");
        ASSERT_TRUE(driver.waitUntil([this] { return saysDamaged(); }));
        EXPECT_THAT(driver.texts(), Contains("This level’s file\nis damaged, so it\ncannot be played."));
        // Both texts are checked because a level that cannot be opened could otherwise be put down
        // to the network.
        EXPECT_THAT(driver.texts(), Not(Contains("Failed to connect")));
        goBackToMap();
        expectReported(LEVEL_FILE);
    }
}

TEST_F(BrokenFiles, ALevelFileThatIsNoJsonLeadsBackToTheMap)
{
    // Unlike the cases above, the text ends early and does not parse, so the failure comes before
    // any field can be looked at.
    shipped.cutShort(LEVEL_FILE, 40);
    startOnMap();
    driver.tapWhenReady("level_4");
    goBackToMap();
    expectReported(LEVEL_FILE);
}

TEST_F(BrokenFiles, TheLevelWindowsArtLeadsBackToTheMapWithNothingLeftOverIt)
{
    shipped.cutShort("art/game/level/detail/mcLevelDetail.svg", 2000);
    startOnMap();
    driver.tapWhenReady("level_4");
    goBackToMap();
    expectReported("mcLevelDetail");
    // The box and the map's button could both work with a half-built window still in place, so the
    // list of windows must be empty too.
    EXPECT_THAT(driver.windows(), IsEmpty());
    EXPECT_TRUE(driver.hasButton("settings"));
}

// Without pixels a picture is only its header, which this cuts.
constexpr size_t HEADER_CUT = 20;

TEST_F(BrokenFiles, ALevelWhosePictureIsDamagedIsLeftBeforeItCostsALife)
{
    shipped.cutShort("assets/scenery/bBG01.jpg", HEADER_CUT);
    startOnMap();
    playLevel();
    // The check of five lives inside goBackToMap is what proves that the abandoned level cost
    // nothing.
    goBackToMap();
    expectReported("bBG01.jpg");
}

TEST_F(BrokenFiles, ALevelWhoseDictionaryIsDamagedIsLeftBeforeItCostsALife)
{
    shipped.cutShort("assets/dictionary_en.db", 100'000);
    startOnMap();
    playLevel();
    goBackToMap();
    expectReported("dictionary");
}

TEST_F(BrokenFiles, TheResultWindowsPicturesLeadBackToTheMapWithTheWinBooked)
{
    shipped.cutShort("assets/1x/LevelResultBackground.png", HEADER_CUT);
    startOnMap();
    playLevel();
    // The bot needs a level on screen, and the tap on the play button returns before there is one.
    ASSERT_TRUE(driver.waitUntil([] { return LevelController::getInstance().view != nullptr; }));
    const auto lexicon = drive::bot::Lexicon::common("en");
    ASSERT_TRUE(drive::bot::Player(driver, lexicon, std::nullopt, 1).playToTheEnd());
    // The damaged picture belongs to the result window, which follows the end of the level, so the
    // box gets 30 seconds to appear.
    goBackToMap(30);
    expectReported("LevelResultBackground.png");
    // The win must count although its window could not be shown: having started with 4 as the
    // highest level, the profile now has to say 5.
    EXPECT_EQ(UserDataController::profile().maxLevel(), LEVEL + 1);
}

TEST_F(BrokenFiles, AContinueOfferWithoutItsArtIsDeclinedAndTheLossShown)
{
    constexpr std::string_view file = "json/levels/level_024.json";
    // With a challenge_value of 1, the single tap on "change" below is enough to lose the level.
    // The file is named twice because levelWith would otherwise start from the fields of level 4.
    shipped.replace(file, levelWith(R"({"challenge_value": 1})", file));
    shipped.cutShort("art/game/level/result/mcLevelResultContinue.svg", 1500);
    startOnMap(24);
    driver.tapWhenReady("level_24", 20);
    driver.tapWhenReady("$play");
    driver.tapWhenReady("change");
    // Here no box is awaited or closed: the offer is passed over, and the button for another try
    // shows that the window of the lost level came up instead.
    EXPECT_TRUE(driver.waitUntil([this] { return driver.hasButton("$try_again"); }, 20));
    expectReported("mcLevelResultContinue");
}

TEST_F(BrokenFiles, AMapThatCannotBeReadAtTheStartIsToldOfAndClosesTheGame)
{
    shipped.cutShort("json/sections/section_01.json", 300);
    // startOnMap would wait in vain for a level's button, since the map cannot be built from this
    // section file.
    startWith({});
    ASSERT_TRUE(driver.waitUntil([this] { return saysDamaged(); }, 30));
    // There is no map to go back to, so the advice differs from that of a damaged level, and
    // closing the box ends the application.
    EXPECT_THAT(driver.texts(), Contains("One of the game’s files\nis damaged. Please\nreinstall the game."));
    driver.tapWhenReady("$cancel");
    EXPECT_TRUE(driver.waitUntil([] { return Application::instance().exitStatus().has_value(); }));
    expectReported("section_01.json");
}

} // namespace
} // namespace ormelin
