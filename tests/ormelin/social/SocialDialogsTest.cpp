// What the signed-in game asks of the social network, also where no screen of the touch edition leads there.

#include "ormelin/data/user/UserDataController.h"
#include "ormelin/friend/FriendPassPointsView.h"
#include "ormelin/game/level/LevelModel.h"
#include "ormelin/inbox/InboxController.h"
#include "ormelin/inbox/InboxModel.h"
#include "ormelin/invite/InviteController.h"
#include "ormelin/map/MobileMapScreen.h"
#include "ormelin/mobile/facebook/FacebookConnectUtil.h"
#include "ormelin/mobile/facebook/FacebookSessionController.h"
#include "ormelin/ranking/RankingController.h"
#include "ormelin/ranking/RankingModel.h"
#include "ormelin/share/LongestWordController.h"
#include "ormelin/share/ShareController.h"
#include "platform/gpu/Pictures.h"
#include "platform/services/Device.h"
#include "support/SignedInTest.h"
#include "velloqengine/device/DeviceUtil.h"

#include <gmock/gmock.h>

namespace ormelin {
namespace {

using testing::Contains;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

// Bruno, on the map, with gifts from two friends.
struct SocialDialogs : support::SignedInTest {
    // The gifts are on the server before the base class signs in, so the inbox that the game loads
    // already contains them.
    void SetUp() override
    {
        server.control("gift 1003 1002 4");
        server.control("gift 1004 1002 5");
        SignedInTest::SetUp();
    }

    // The fields of the latest such call.
    Value sent(std::string_view service) const
    {
        // Later matches overwrite earlier ones, and the value stays empty if the service was never
        // called, so a comparison with a real field then fails.
        Value fields;
        for (const Value& call : server.calls()) {
            if (call["service"] == service) {
                fields = call["fields"];
            }
        }
        return fields;
    }

    static List sandboxCalls() { return runSandboxCommand({"social", "calls"})["calls"].list(); }
    static FacebookSessionController& session() { return FacebookSessionController::getInstance(); }
};

TEST_F(SocialDialogs, TheYouBeatAFriendWindowOpensOnceAndOnlyOffTheTouchDevice)
{
    LevelModel level;
    level.id = "7";
    level.number = 7;
    // The second request follows before the first is answered. Only the ranking of level 7 may be
    // there afterwards; the one of level 6 is dropped.
    RankingController::getInstance().loadRankingByLevelID("6");
    RankingController::getInstance().loadRankingByLevelID(level.id);
    driver.wait(0.1);
    EXPECT_FALSE(RankingController::getInstance().getRankinByLevelID("6"));
    const auto ranking = RankingController::getInstance().getRankinByLevelID(level.id);
    ASSERT_TRUE(ranking);
    // The player is lifted to 1,000,000 points, above the 900,000 of the row put in here, and so
    // passes Chloé and takes first place, the "1º" in the window.
    ranking->vItem.insert(ranking->vItem.begin(), {.facebookId = "1003", .name = "Chloé", .points = 900'000});
    ranking->updateMainUserPoints(UserDataController::profile().id, 1'000'000);
    // The refusal on the touch device must not use up the win, since the same level opens the
    // window as soon as the switch below is off.
    EXPECT_FALSE(FriendPassPointsView::showIfPassed(level));

    DeviceUtil::isMobileDevice = false;
    EXPECT_TRUE(FriendPassPointsView::showIfPassed(level));
    EXPECT_FALSE(FriendPassPointsView::showIfPassed(level));
    driver.wait(1);
    EXPECT_THAT(driver.texts(), Contains("1º"));

    press("$ok");
    EXPECT_THAT(sandboxCalls().back()["title"].toText(), HasSubstr("Chloé"));
    EXPECT_EQ(sent("Metrics/user_share")["name"], "share");
    // Closing has to clear the flag and give the map back, or the player would return to a map
    // that does not react.
    EXPECT_FALSE(FriendPassPointsView::isOpened);
    EXPECT_TRUE(MobileMapScreen::isEnable);
}

TEST_F(SocialDialogs, TheLongestWordIsPostedOnlyWithThePhotoPermission)
{
    server.control(R"(reply Facebook/share_image {"image": "1"})");
    LongestWordController& cards = LongestWordController::getInstance();
    // The word has five letters but seven bytes in UTF-8, as Ñ and Ó take two each. The size of 5
    // expected below therefore counts letters.
    cards.createCard(std::make_shared<Bitmap>(20, 20), "CAÑÓN");
    press("longest_word");
    // After a refusal only the creation has been tracked and the button is still there, so the
    // same card can be offered again.
    press("sandbox_refuse");
    EXPECT_FALSE(driver.isBusy());
    EXPECT_EQ(sent("Facebook/longest_word_tracking")["type"], "create");

    press("longest_word");
    press("sandbox_allow");
    driver.wait(1);
    EXPECT_EQ(sent("Facebook/longest_word_tracking")["type"], "share");
    EXPECT_EQ(cards.sharedWordSize, 5);
    EXPECT_FALSE(driver.isBusy());
    EXPECT_FALSE(driver.hasButton("longest_word"));

    // Encoding needs real pixels. The picture is 9 by 7, so its last pixel lies beyond the first 8
    // by 8 block of the JPEG; the difference of 2 allows for the lossy coding.
    Bitmap::setDrawsPixels(true);
    EXPECT_NEAR(decodePicture(encodeJpeg(Bitmap(9, 7, 0xFF0000C8), 100))->pixel(8, 6) & 0xFF, 0xC8, 2);
}

TEST_F(SocialDialogs, StoriesPickTheirPicturesAndPostNothing)
{
    ShareController::Story story;
    ShareController& posts = ShareController::getInstance();
    // The listener keeps just the latest story, which is why each call below is checked before the
    // next one is made.
    posts.storyTold.add({this, [&](const ShareController::Story& told) { story = told; }});
    const List before = sandboxCalls();

    // The word has 14 letters and still gets picture 11, so the number in the name is not simply
    // the length.
    posts.autoShareWord(14, "EXTRAORDINAIRE");
    EXPECT_THAT(story.picture, EndsWith("img/opengraph/connect_letters_11.png"));
    posts.autoShareLevelFinished(7, 900, 1);
    // The level number is padded to three digits, 7 to 007, to match the name of the picture.
    EXPECT_THAT(story.picture, EndsWith("level_complete_007.png"));
    // One star must not be told in the plural; two stars are the first case that names a number of
    // "stars".
    EXPECT_THAT(story.description, Not(HasSubstr("stars")));
    posts.autoShareLevelFinished(7, 900, 2);
    EXPECT_THAT(story.description, HasSubstr("2 stars"));
    // The stories reached the listener, but the network's list of calls did not grow.
    EXPECT_EQ(sandboxCalls(), before);
}

TEST_F(SocialDialogs, ARequestForHelpAtAGateIsConfirmed)
{
    session().unlockRequest("7", "Help!");
    // Picking a friend in the sandbox dialog is what sends the request; the confirmation window
    // opens after that.
    press("sandbox_1003");
    EXPECT_EQ(sent("Unlock/request")["unlock_id"], "7");
    EXPECT_THAT(driver.windows(), Contains("FriendConfirmationView"));
    press("$close");
    EXPECT_THAT(driver.windows(), Not(Contains("FriendConfirmationView")));
}

TEST_F(SocialDialogs, TheFriendsAreReportedByTheirDigest)
{
    session().updateFriends({});
    driver.wait(0.1);
    // The digest covers the friends' ids joined without a separator in rising order. The player's
    // own id, 1002, is not among them.
    EXPECT_EQ(sent("Facebook/friend")["token"], text::md5("10011003100410051006100710081009"));
}

TEST_F(SocialDialogs, AcceptingAllAnswersRequestsAndThanksSenders)
{
    InboxController::getInstance().model->acceptAll();
    // Accepting all leads to two dialogs, one after the other, and each must be sent before the
    // inbox is empty.
    press("sandbox_send");
    press("sandbox_send");
    EXPECT_EQ(InboxController::getInstance().getTotalEntries(), 0);
    for (const char* other : {"1003", "1004"}) {
        // Each of the two senders must have exactly one gift waiting, so nobody is thanked twice
        // or left out.
        EXPECT_EQ(server.control(fmt::format("call {} Facebook/gifts", other))["reply"]["gifts"].size(), 1U) << other;
    }
}

TEST_F(SocialDialogs, AnEmptyInviteListGivesUpReloading)
{
    server.control(R"(reply Facebook/invitable_friends {"friends": []})");
    FacebookConnectUtil::requestFriendsPermission();
    press("sandbox_allow");
    InviteController& invites = InviteController::getInstance();
    invites.forceInvite = true;
    EXPECT_FALSE(invites.hasFriendsToShow());
    invites.loadAndShowInvite(true, true);
    // An endless reload would still keep the game busy after these three seconds.
    driver.wait(3);
    EXPECT_FALSE(driver.isBusy());
    EXPECT_THAT(driver.windows(), testing::IsEmpty());
    EXPECT_TRUE(MobileMapScreen::isEnable);
}

TEST_F(SocialDialogs, WithoutASocialNetworkEveryFlowEndsAsARefusal)
{
    runSandboxCommand({"social", "supported", "off"});
    int answers = 0;
    FacebookConnectUtil::connect();
    FacebookConnectUtil::requestFriendsPermission({this, [&] { ++answers; }});
    // This answer counts only if it says "not sent" with the reason "unavailable". With the one
    // from the permission request that makes 2; connect() reports to nobody and is judged by the
    // connecting flag.
    session().sendRatingEmail(
        "", {this, [&](bool isSent, const std::string& reason) { answers += !isSent && reason == "unavailable"; }});
    driver.wait(1);
    EXPECT_EQ(answers, 2);
    EXPECT_FALSE(driver.isBusy());
    EXPECT_FALSE(session().connecting);
}

} // namespace
} // namespace ormelin
