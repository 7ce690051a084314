#pragma once

#include "ormelin/store/pack/PackUtil.h"

namespace ormelin {

// Gives the player what a paid pack holds. Gold and units that the server has not confirmed stay on the device until
// it does.
struct PackGrants {
    // Of the product's purchase, or without one of the purchase under way. One whose gold the account has already, as
    // after a grant that the disk did not keep, adds neither gold nor units again.
    static void grant(const Pack& pack, std::string_view productId = {});

    // For after the inventory of a signed-in player has loaded.
    static void sendPending();

    // Whether a purchase paid for earlier may be granted now: the profile and the inventory are there, no log-in is
    // under way, and no order or store is open that may be claiming it already.
    static bool isReadyToGrant();

    // Grants a pack that was paid for earlier, and consumes its purchase.
    static void grantOwed(const Pack& pack, std::string_view productId);

    // A starter pack that was paid for but cut short before its grant is granted at the next start, or by its next
    // order through its button. A paying player has no button, and is given such a pack when the map shows or the
    // owned purchases have loaded, unless an order or the store is open.
    static void grantCutShort();
};

} // namespace ormelin
