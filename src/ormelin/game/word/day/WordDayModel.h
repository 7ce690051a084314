#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

// The word of the day.
struct WordDayModel {
    std::string id;
    std::string word;

    // The player has been paid for it.
    bool received = false;

    // In gold bars.
    int prize() const { return 3 * static_cast<int>(text::length(word)); }
};

} // namespace ormelin
