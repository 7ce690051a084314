/*
 * Gives the event names one spelling for all callers. Each text is the same as the name of its
 * constant, and AppsFlyerController::trackEvent() passes a name on to the service as it stands.
 */
#pragma once

#include <string_view>

namespace ormelin {

// The steps of a new player that the attribution service hears of.
struct AppsFlyerEventData {
    // For a funnel event the text is also part of the key under which trackEvent() remembers that
    // the event went out. With a changed text the old mark is no longer found, so an install that
    // has already reported the step would report it again, under the new name.
    static constexpr std::string_view LEVEL_001_START = "LEVEL_001_START";
    static constexpr std::string_view LEVEL_001_PLACE_LETTER_001 = "LEVEL_001_PLACE_LETTER_001";
    static constexpr std::string_view LEVEL_001_PLACE_LETTER_002 = "LEVEL_001_PLACE_LETTER_002";
    static constexpr std::string_view LEVEL_001_PLACE_LETTER_003 = "LEVEL_001_PLACE_LETTER_003";
    static constexpr std::string_view LEVEL_001_WORD_CORRECT_001 = "LEVEL_001_WORD_CORRECT_001";
    static constexpr std::string_view LEVEL_001_WORD_CORRECT_002 = "LEVEL_001_WORD_CORRECT_002";
    static constexpr std::string_view LEVEL_001_WORD_CORRECT_003 = "LEVEL_001_WORD_CORRECT_003";
    static constexpr std::string_view LEVEL_001_COMPLETE = "LEVEL_001_COMPLETE";
    static constexpr std::string_view LEVEL_006_COMPLETE = "LEVEL_006_COMPLETE";
    static constexpr std::string_view LEVEL_010_COMPLETE = "LEVEL_010_COMPLETE";
    static constexpr std::string_view LEVEL_020_COMPLETE = "LEVEL_020_COMPLETE";
    static constexpr std::string_view LEVEL_002_MAP = "LEVEL_002_MAP";
    static constexpr std::string_view LEVEL_002_START = "LEVEL_002_START";
    static constexpr std::string_view LEVEL_021_UNLOCK = "LEVEL_021_UNLOCK";
    static constexpr std::string_view FACEBOOK_CONNECT = "FACEBOOK_CONNECT";
    static constexpr std::string_view WATCH_FIRST_VIDEO_AD = "WATCH_FIRST_VIDEO_AD";
};

} // namespace ormelin
