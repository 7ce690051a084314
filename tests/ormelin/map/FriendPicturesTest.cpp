/*
 * Puts two friends on one level and taps the upper picture twice, to see that one gift is sent and
 * the picture is gone afterwards.
 */
#include "MapFixture.h"
#include "ormelin/friend/FriendModel.h"
#include "ormelin/friend/FriendsController.h"
#include "ormelin/gift/GiftEvent.h"
#include "support/Present.h"

using namespace ormelin;
using testing::ElementsAre;

namespace {

using FriendPictures = MapFixture;

Value friendAt(int level, const char* id)
{
    return Record{{"id", id}, {"facebook_id", id}, {"name", "Ada"}, {"max_level", level}};
}

TEST_F(FriendPictures, AreThereAtEveryEntryAndTheTopOneTakesOneLife)
{
    startAt(12);
    FriendsController::getInstance().setData(List{friendAt(12, "71"), friendAt(12, "72")});
    std::vector<std::string> served;
    EventBroadcaster::addEventListener(GiftEvent::HEART_GIFT_SENT,
                                       {this, [&](const GiftEvent& event) { served.push_back(event.facebookIdTo); }});
    // The friends were set after the map had been entered, so it is entered again with them.
    MapController::getInstance().reset();
    driver.wait(0.5);

    const auto picture = support::present(driver.findButton("friend_72"));
    driver.tap(picture.bounds.center());
    // Taps the remembered place: neither friend 72 again nor friend 71, who is on the same level,
    // may be served.
    driver.tap(picture.bounds.center());
    EXPECT_THAT(served, ElementsAre("72"));
    EXPECT_FALSE(driver.hasButton("friend_72"));
}

} // namespace
