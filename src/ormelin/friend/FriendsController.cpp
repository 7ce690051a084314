/*
 * Takes friends from two sources into one model: the player's friends through setData(), and those
 * who do not play through a request of its own. Either may come first, so both can create the
 * model. Replies of the wrong shape are logged and add nobody.
 */
#include "ormelin/friend/FriendsController.h"

#include "ormelin/net/GameRequestController.h"

namespace ormelin {

namespace {

constexpr int NON_PLAYER_LIMIT = 51;

} // namespace

// Since the model is a new one, non-players added to the old one go with it.
void FriendsController::setData(const Value& friends)
{
    model = std::make_shared<FriendsModel>();
    if (friends.isNone()) {
        log::debug("[FriendsController] data is null");
    } else if (!friends.isList()) {
        log::debug("[FriendsController] data is not array");
    } else {
        model->deserialize(friends.list());
    }
}

void FriendsController::loadNonPlayingFriendsData(Callback<> callback)
{
    onNonPlayersLoaded_ = std::move(callback);
    GameRequestController::getInstance().getNonPlayingFriends(NON_PLAYER_LIMIT,
                                                              {this, &FriendsController::onNonPlayingFriends});
}

void FriendsController::stampGifts(Date sessionStartedAt)
{
    if (model) {
        for (const FriendPtr& one : model->vFriend) {
            one->giftsModel.stampUndated(sessionStartedAt);
        }
    }
}

void FriendsController::onNonPlayingFriends(const Value& reply)
{
    // The reply can arrive before setData() has run.
    if (!model) {
        model = std::make_shared<FriendsModel>();
    }
    if (reply.isNone() || reply.isText()) {
        log::debug("[NonPlayingFriends] obj == null || obj is String");
    } else if (reply["friends"].isNone()) {
        log::debug("[NonPlayingFriends] obj.friends == undefined || obj.friends == null");
    } else {
        log::debug("[NonPlayingFriends] adding friends");
        addNonPlayers(reply["friends"].list());
    }
    // Runs for a bad reply too, so a caller is not left waiting. The member is emptied before the
    // call, so a callback that starts another load keeps the new one it sets.
    std::exchange(onNonPlayersLoaded_, {})();
}

void FriendsController::addNonPlayers(const List& friends)
{
    for (const Value& one : friends) {
        // Tested against the growing list, so an id repeated within one reply is also added just
        // once.
        if (const std::string id = one["id"].toText();
            !FriendsModel::hasFriendOnList(id, model->getNonPlayerFriends())) {
            model->addNonPlayerFriend(one["name"].toText(), id, one["picture"]["data"]["url"].toText());
        }
    }
}

} // namespace ormelin
