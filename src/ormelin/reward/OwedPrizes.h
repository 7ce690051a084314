#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

// Gold prizes that the server has granted but the game has not credited yet: a code's prize waits for its window's
// button, the word of the day's for its banner. Kept in the device's store from the server's yes, so that a run that
// dies before the credit leaves the prize to the next run, which credits it once.
struct OwedPrizes {
    // Gives the id under which the prize is credited. A prize that the server may grant more than once, as when its
    // answer was lost, names its grant: owed again, it is the same prize, and credited once.
    static std::string owe(int amount, std::string_view reason, std::string_view grantId = {});

    // Credits an owed prize and forgets it; nothing when it has been credited already.
    static void credit(std::string_view id);

    // For when the map shows: credits what earlier runs owed.
    static void creditEarlier();
};

} // namespace ormelin
