#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

// Gold prizes that the server has granted but the game has not credited yet: a code's prize waits for its window's
// button, the word of the day's for its banner. Kept in the device's store from the server's yes, so that a run that
// dies before the credit leaves the prize to the next run, which credits it once.
struct OwedPrizes {
    // Gives the id under which the prize is credited.
    static std::string owe(int amount, std::string_view reason);

    // Credits an owed prize and forgets it; nothing when it has been credited already.
    static void credit(std::string_view id);

    // For when the map shows: credits what earlier runs owed.
    static void creditEarlier();
};

} // namespace ormelin
