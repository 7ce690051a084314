#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

// Hands the parts of the server's reply with the player's data to those who own them.
struct UserDataLoaderHelper {
    // Whether a reply can be loaded: it is no failure, and holds a user.
    static bool hasUser(const Value& reply) { return !reply.has("error") && reply["user"][0].isRecord(); }

    // Friends and inventory stay as they are when the reply does not hold them. Follow it with LevelData::adjust().
    static void loadUserData(const Value& reply);

    static void loadUserDataInventory(const Value& reply);
    static void loadUserDataFriend(const Value& reply);

    // Builds the inbox from the received gifts in the resource cache; an empty one when there are none.
    static void loadUserDataInbox();
};

} // namespace ormelin
