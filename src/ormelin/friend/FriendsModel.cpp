/*
 * Keeps players and non-players in two lists and answers who can be sent a heart or an invite. The
 * look-ups by id or level search the players only, while getInactiveFriends() can draw on both
 * lists. Results share their FriendModel objects with the model, so a flag set on one, such as a
 * sent heart, counts in the next query.
 */
#include "ormelin/friend/FriendsModel.h"

#include "ormelin/mobile/facebook/FacebookUtil.h"
#include "velloqengine/utils/DateUtil.h"

#include <algorithm>

namespace ormelin {

namespace {

// Higher ids ask for help at a gate.
constexpr int LAST_LIFE_GIFT_ID = 6;

// The member pointer picks the field to compare, which lets one search serve the different ids.
// The first match wins, and null means none.
FriendPtr findBy(const FriendList& friends, std::string FriendModel::*field, std::string_view wanted)
{
    const auto found = std::ranges::find_if(friends, [&](const FriendPtr& one) { return *one.*field == wanted; });
    return found == friends.end() ? nullptr : *found;
}

} // namespace

// Appends to what is there; a fresh list needs a fresh model, as FriendsController::setData()
// makes.
void FriendsModel::deserialize(const List& friends)
{
    for (const Value& data : friends) {
        vFriend.emplace_back(std::make_shared<FriendModel>())->deserialize(data);
    }
    log::debug("[FriendsModel] friends added: {}", vFriend.size());
}

void FriendsModel::addNonPlayerFriend(std::string name, std::string facebookId, std::string picture)
{
    FriendModel& added = *nonPlayers_.emplace_back(std::make_shared<FriendModel>());
    added.name = std::move(name);
    // Reads facebookId, so it has to stay above the line that moves it away.
    added.pic = picture.empty() ? FacebookUtil::getPicURL(facebookId) : std::move(picture);
    added.facebookId = std::move(facebookId);
    added.nonPlayer = true;
}

void FriendsModel::readCounts(const Value& reply)
{
    if (!reply.isNone()) {
        total = reply["total"].toInt();
        playing = reply["playing"].toInt();
    }
}

void FriendsModel::readSentGifts(const Value& reply)
{
    if (!reply.isNone()) {
        // Sent gifts with ids 2, 6 and 7 count as two lives.
        const auto isLife = [](const Value& gift) { return gift["gift_id"].toInt() <= LAST_LIFE_GIFT_ID; };
        gifts = static_cast<int>(std::ranges::count_if(reply["sent"].list(), isLife));
    }
}

// Chooses in up to three rounds: inactive players, then other players, then non-players. With an
// amount of 3 and one inactive friend found, the later rounds add at most two more. Whoever cannot
// be sent a heart is passed over in each round.
FriendList FriendsModel::getInactiveFriends(int daysToBeInactive, int amountOfFriends,
                                            bool useNormalFriendsToFinishList,
                                            bool useNonPlayerFriendsToFinishList) const
{
    FriendList chosen;
    const auto isShort = [&] { return std::ssize(chosen) < amountOfFriends; };
    const auto fillFrom = [&](const FriendList& friends) {
        for (const FriendPtr& one : friends) {
            // The first round may already have chosen this friend, so the Facebook id is looked up
            // among the chosen.
            if (isShort() && one->canSendHeart() && !hasFriendOnList(one->facebookId, chosen)) {
                chosen.push_back(one);
            }
        }
    };

    // Goes from the end of the list to its start. An amount of 0 or less means no limit here, but
    // leaves the later rounds nothing to add, since the list then never counts as short.
    for (auto one = vFriend.rbegin(); one != vFriend.rend() && (amountOfFriends <= 0 || isShort()); ++one) {
        // Strictly more: with a limit of 7, a friend last seen 7 days ago is not inactive yet, one
        // seen 8 days ago is.
        if (DateUtil::getDaysToDate(Date::now(), (*one)->lastLogin) > daysToBeInactive && (*one)->canSendHeart()) {
            chosen.push_back(*one);
        }
    }
    if (useNormalFriendsToFinishList) {
        fillFrom(vFriend);
    }
    if (useNonPlayerFriendsToFinishList) {
        fillFrom(nonPlayers_);
    }
    return chosen;
}

FriendList FriendsModel::getNonPlayingFriends(int amount) const
{
    if (nonPlayers_.empty()) {
        log::debug("[FriendsModel] (vNonPlayingFriend == null) || (vNonPlayingFriend.length == 0)");
    }
    FriendList chosen;
    // The amount limits the entries looked at, not those returned: with 3, and one of the first
    // three already invited, two come back.
    for (int i = 0; i < amount && i < std::ssize(nonPlayers_); ++i) {
        if (const FriendPtr& one = nonPlayers_[i]; !one->inviteSent && !one->requestSent) {
            chosen.push_back(one);
        }
    }
    return chosen;
}

bool FriendsModel::hasFriendOnList(std::string_view facebookId, const FriendList& friends)
{
    return findBy(friends, &FriendModel::facebookId, facebookId) != nullptr;
}

FriendList FriendsModel::getFriendsByLevelID(std::string_view levelId) const
{
    FriendList found;
    // Levels are compared as text, and the friends keep their order in the list.
    std::ranges::copy_if(vFriend, std::back_inserter(found),
                         [&](const FriendPtr& one) { return one->levelID == levelId; });
    return found;
}

FriendPtr FriendsModel::getFriendByID(std::string_view id) const
{
    return findBy(vFriend, &FriendModel::id, id);
}

FriendPtr FriendsModel::getFriendByFacebookID(std::string_view facebookId) const
{
    return findBy(vFriend, &FriendModel::facebookId, facebookId);
}

FriendPtr FriendsModel::getFriendByPlatformID(std::string_view platformId) const
{
    return findBy(vFriend, &FriendModel::platformId, platformId);
}

std::string FriendsModel::getNameByFacebookID(std::string_view facebookId) const
{
    const FriendPtr found = getFriendByFacebookID(facebookId);
    // An unknown id gives an empty name, so callers need no null check.
    return found ? found->name : "";
}

} // namespace ormelin
