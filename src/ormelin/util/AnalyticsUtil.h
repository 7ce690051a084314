#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

// Builds the labels of analytics events.
struct AnalyticsUtil {
    static constexpr std::string_view PRELOADER = "preloader0002";
    static constexpr std::string_view LEVEL = "level0001";
    static constexpr std::string_view USER = "user_";

    // "maxlevel_007_"
    static std::string getMaxLevel();

    // The player's social id and "_"; empty without a profile.
    static std::string getUserID();

    // Tracks it twice: under LEVEL, and with a time stamp under USER.
    static void trackEventAction(std::string_view action, std::string_view label);
};

} // namespace ormelin
