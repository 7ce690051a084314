/*
 * Picks a random capital letter with the platform's shared generator and tests the first character
 * of a text against ASCII ranges, so an empty text is neither a capital nor a digit.
 */
#pragma once

#include "platform/core/Random.h"

#include <string>
#include <string_view>

namespace velloqengine {

struct CharUtil {
    static constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

    static std::string getRandomChar() { return {platform::Random::shared().pick(ALPHABET)}; }

    // These two look at the first character only.
    static bool isUpperCase(std::string_view text) { return !text.empty() && text[0] >= 'A' && text[0] <= 'Z'; }
    static bool isNumber(std::string_view text) { return !text.empty() && text[0] >= '0' && text[0] <= '9'; }
};

} // namespace velloqengine
