#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

struct WordDayModel;

// The banner that drops in when the word of the day has been formed, pays its prize, and leaves by itself.
struct WordDayCompleteView {
    // The prize is owed under `owedId` already.
    static void create(const WordDayModel& model, std::string owedId);
};

} // namespace ormelin
