#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

// The free continue that a prize grants.
struct LevelResultContinueUtil {
    // Continues an open offer for free, or else makes the next one free.
    static void maskAsUsed();
    static bool canUseRewardedContinue();
};

} // namespace ormelin
