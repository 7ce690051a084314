/*
 * Feeds small JSON texts and records to the models of friends, gifts, inbox and ranking, and
 * checks the lists and marks that they derive, without a screen. The profile and the friends live
 * in shared controllers, which loadProfile() and setFriends() fill, while rankings are built as
 * separate values. Results are flattened to short strings such as "dbace", so one comparison
 * covers membership and order. The profile is loaded first where a model must recognise the
 * player; one test turns that order round on purpose.
 */
#include "ormelin/data/user/UserDataController.h"
#include "ormelin/friend/FriendsController.h"
#include "ormelin/gift/FriendGiftsModel.h"
#include "ormelin/inbox/InboxController.h"
#include "ormelin/inbox/InboxModel.h"
#include "ormelin/ranking/RankingModel.h"
#include "platform/core/Json.h"
#include "support/HostTest.h"

namespace ormelin {
namespace {

struct SocialModels : support::HostTest {
    static void loadProfile()
    {
        // The player has two ids, "1" and "me". The ranking rows know only "me", while the win is
        // reported for "1", so the models have to link them through this profile.
        UserDataController::getInstance().setData(Record{{"id", "1"}, {"facebook_id", "me"}, {"name", "Ada"}});
    }

    // Returns the controller's own model and not a copy, so marks that a test sets on a friend act
    // on the lists it reads afterwards.
    static FriendsModel& setFriends(std::string_view json)
    {
        FriendsController::getInstance().setData(parseJson(json));
        return *FriendsController::getInstance().model;
    }

    static std::string idsOf(const FriendList& friends)
    {
        std::string ids;
        for (const FriendPtr& one : friends) {
            ids += one->facebookId;
        }
        return ids;
    }

    // Rows of a social id and its points.
    static RankingModel rankingOf(std::initializer_list<std::pair<Value, int>> rows)
    {
        // One id serves as both user id and social id, and the points are passed as text, which
        // the model must turn into numbers.
        List users;
        for (const auto& [id, points] : rows) {
            users.emplace_back(Record{{"user_id", id}, {"facebook_id", id}, {"value", std::to_string(points)}});
        }
        RankingModel ranking;
        ranking.deserialize(Record{{"users", users}});
        return ranking;
    }

    // Writes place, id and points of each row, as in "1b:700 2c:700 ", with a space after the last
    // one too.
    static std::string placesOf(const RankingModel& ranking)
    {
        std::string places;
        for (const RankingItemModel& row : ranking.vItem) {
            places += fmt::format("{}{}:{} ", row.position, row.facebookId, row.points);
        }
        return places;
    }
};

TEST_F(SocialModels, ReadsFriendsWhateverTheyLack)
{
    EXPECT_FALSE(FriendsController::getInstance().hasRealFriends());
    EXPECT_FALSE(setFriends(R"({"not": "a list"})").hasRealFriends());

    // A max_level of 0 counts as given, so "a" is found at level 0 despite its level_id of 9; "b"
    // has no max_level and falls back to level_id. The bare 7 is no friend at all and must not
    // upset the reading.
    const FriendsModel& friends = setFriends(
        R"([{"facebook_id": "a", "max_level": 0, "level_id": 9}, {"facebook_id": "b", "level_id": 9, "thumbnailUrl": "b.png"}, 7])");
    EXPECT_EQ(idsOf(friends.getFriendsByLevelID("0")), "a");
    EXPECT_EQ(idsOf(friends.getFriendsByLevelID("9")), "b");
    // Without a thumbnail the picture's address is built from the friend's id.
    EXPECT_TRUE(friends.vFriend[0]->pic.ends_with("/a/picture"));
    EXPECT_EQ(friends.vFriend[1]->pic, "b.png");
}

TEST_F(SocialModels, ALifeThatWasSentBlocksAnotherEvenIfTheFriendsCameBeforeTheProfile)
{
    // Gift ids arrive as numbers or as text. Gift 4 blocks another life and gift 5 does not, even
    // though the profile is loaded only after the friends.
    const FriendsModel& friends = setFriends(R"([{"gifts": [{"gift_id": 4}]}, {"gifts": [{"gift_id": "5"}]}])");
    loadProfile();
    EXPECT_FALSE(friends.vFriend[0]->canSendHeart());
    EXPECT_TRUE(friends.vFriend[1]->canSendHeart());
}

TEST_F(SocialModels, OffersLivesToAbsentFriendsFirst)
{
    loadProfile();
    FriendsModel& friends =
        setFriends(R"([{"facebook_id": "a"}, {"facebook_id": "b", "last_login": "2025-12-31 10:00:00"},
        {"facebook_id": "c"}, {"facebook_id": "d", "last_login": "2026-02-28 23:59:00"}, {"facebook_id": "e"}])");
    friends.addNonPlayerFriend("F", "f");
    // Friends with a known login come first, the more recent one ahead: d from February, then b
    // from December. Those without a login follow in their given order, a, c, e.
    EXPECT_EQ(idsOf(friends.getInactiveFriends(0, 50, true)), "dbace");
    EXPECT_EQ(idsOf(friends.getInactiveFriends(0, 50, true, true)), "dbacef");
    // The limit is applied after sorting, so three places go to "dba"; without the flags, as in
    // the last check, only the friends with a known login remain.
    EXPECT_EQ(idsOf(friends.getInactiveFriends(0, 3, true)), "dba");
    EXPECT_EQ(idsOf(friends.getInactiveFriends(0, 1, true)), "d");
    EXPECT_EQ(idsOf(friends.getInactiveFriends(0)), "db");

    // Friend d has been sent a life and friend a has a request pending, so both leave "dbace" and
    // "bce" is left.
    friends.vFriend[3]->markHeartAsSent();
    friends.vFriend[0]->requestSent = true;
    EXPECT_EQ(idsOf(friends.getInactiveFriends(0, 50, true)), "bce");
}

TEST_F(SocialModels, LooksForInvitesOnlyAmongTheFirstNonPlayers)
{
    FriendsModel friends;
    for (const char* id : {"a", "b", "c", "d"}) {
        friends.addNonPlayerFriend(id, id);
    }
    friends.getNonPlayerFriends()[0]->inviteSent = true;
    // The limit counts friends before the invited ones are taken out: of a, b and c, the invited a
    // drops out and d does not move up.
    EXPECT_EQ(idsOf(friends.getNonPlayingFriends(3)), "bc");
}

TEST_F(SocialModels, CountsSentLivesButNotRequestsForHelp)
{
    FriendsModel friends;
    // Gifts 4, 6 and 22 count, whether number or text; the negative -5 is a request for help. The
    // empty answer that follows leaves the count at 3.
    friends.readSentGifts(
        parseJson(R"({"sent": [{"gift_id": "4"}, {"gift_id": 6}, {"gift_id": "22"}, {"gift_id": "-5"}]})"));
    friends.readSentGifts({});
    EXPECT_EQ(friends.gifts, 3);
}

TEST_F(SocialModels, TheInboxSortsGiftsByKindAndDropsAllOfOneRequest)
{
    loadProfile();
    UserDataController::profile().deserializeGiftsReceived(parseJson(R"({"gifts": [{"id": 1, "gift_id": "-4"},
        {"id": 1, "gift_id": "5"}, {"id": 2, "gift_id": "-6"}, {"id": 3, "gift_id": "99"}]})"));
    InboxController& inbox = InboxController::getInstance();
    ASSERT_TRUE(inbox.hasEntries());

    std::vector<std::string_view> kinds;
    for (const InboxEntryModel& entry : inbox.model->vEntries) {
        kinds.push_back(entry.entryType);
    }
    using Kind = InboxEntryType;
    EXPECT_EQ(kinds, (std::vector{Kind::INBOX_ENTRY_GIFT_RECEIVED, Kind::INBOX_ENTRY_GIFT_REQUEST,
                                  Kind::INBOX_ENTRY_GIFT_RECEIVED_NO_RETURN, Kind::INBOX_LEVEL_UNLOCK_REQUEST}));

    // Two of the four gifts share request 1, so both entries go at once and two remain.
    inbox.model->removeEntryByRequestID("1");
    EXPECT_EQ(inbox.getTotalEntries(), 2);
}

TEST_F(SocialModels, ARankingKeepsTheOrderOfEqualsAndDropsStrangers)
{
    // The row without an id has the most points but takes no place, so b leads. b and c are level
    // at 700 and stay in the order in which they came.
    EXPECT_EQ(placesOf(rankingOf({{"a", 500}, {"b", 700}, {nullptr, 900}, {"c", 700}})), "1b:700 2c:700 3a:500 ");
}

TEST_F(SocialModels, AWinRaisesThePlayerAndNotesWhomItPassed)
{
    loadProfile();
    struct Case {
        RankingModel ranking;
        int points;
        std::string places;
        int gained;
        std::string passed;
    };
    // Fewer points than before change nothing, so 100 leaves the player at 400. A player who is
    // not listed enters as if last: with 950 against two rows, from place 3 to 1, a gain of 2, and
    // the friend noted is the one now directly below. Equal points pass nobody, and an empty
    // ranking has nobody to pass. Each case is copied because the update changes its ranking.
    for (Case each :
         std::vector<Case>{{rankingOf({{"a", 900}, {"me", 400}, {"b", 300}}), 1000, "1me:1000 2a:900 3b:300 ", 1, "a"},
                           {rankingOf({{"a", 900}, {"me", 400}}), 100, "1a:900 2me:400 ", 0, ""},
                           {rankingOf({{"a", 900}, {"b", 300}}), 950, "1me:950 2a:900 3b:300 ", 2, "a"},
                           {rankingOf({{"a", 900}}), 900, "1a:900 2me:900 ", 0, ""},
                           {rankingOf({}), 50, "1me:50 ", 0, ""}}) {
        SCOPED_TRACE(each.places);
        each.ranking.updateMainUserPoints("1", each.points);
        EXPECT_EQ(placesOf(each.ranking), each.places);
        EXPECT_EQ(each.ranking.mainCharacterPassedFriend, each.gained > 0);
        EXPECT_EQ(each.ranking.mainCharacterPassedDifference, each.gained);
        EXPECT_EQ(each.ranking.mainCharacterPassedFriendModel.facebookId, each.passed);
    }
}

} // namespace
} // namespace ormelin
