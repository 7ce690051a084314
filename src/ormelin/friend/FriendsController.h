#pragma once

#include "ormelin/friend/FriendsModel.h"

namespace ormelin {

// Holds the friends list.
class FriendsController : public Singleton<FriendsController> {
public:
    using Singleton::Singleton;

    // Replaces the model. Anything but a list of friends leaves the new one empty.
    void setData(const Value& friends);

    // Only the latest callback runs, and none for a guest.
    void loadNonPlayingFriendsData(Callback<> callback = {});

    bool hasRealFriends() const { return model && model->hasRealFriends(); }

    // Dates the sent gifts of friends who arrived before the profile did.
    void stampGifts(Date sessionStartedAt);

    // Null until friends have been set.
    std::shared_ptr<FriendsModel> model;

private:
    void onNonPlayingFriends(const Value& reply);
    void addNonPlayers(const List& friends);

    Callback<> onNonPlayersLoaded_;
};

} // namespace ormelin
