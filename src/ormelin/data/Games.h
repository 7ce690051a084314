/*
 * Names two games and picks one at random.
 */
#pragma once

#include "platform/core/Random.h"

#include <string_view>

namespace ormelin {

// The maker's sibling games.
struct Games {
    static constexpr std::string_view TAVISK = "tavisk";
    static constexpr std::string_view DRENNIC = "drennic";

    // Two calls may differ, so keep the result where one choice must last.
    static std::string_view getRandomGame() { return platform::Random::shared().real() > 0.5 ? TAVISK : DRENNIC; }
};

} // namespace ormelin
