#pragma once

#include "ormelin/store/pack/PackUtil.h"

namespace ormelin {

// Gives the player what a paid pack holds. Units that the server has not confirmed stay on the device until it does.
struct PackGrants {
    static void grant(const Pack& pack);

    // For after the inventory of a signed-in player has loaded.
    static void sendPending();
};

} // namespace ormelin
