#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

class LevelModel;

// The price and the texts of the offer to continue.
struct LevelResultContinueData {
    // The offers that have closed since the last result window.
    static inline int cont = 0;

    // The next price asked is 0.
    static inline bool watchedVideo = false;

    // In gold bars, rising with every offer. Asking uses up `watchedVideo`.
    static int getCostValue();

    // What an almost won level still lacks, as markup.
    static std::string getMessageByLevel(const LevelModel& level);
    static std::string getSoCloseText();
};

} // namespace ormelin
