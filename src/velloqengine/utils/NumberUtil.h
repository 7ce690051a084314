#pragma once

#include <string>
#include <string_view>

namespace velloqengine {

struct NumberUtil {
    // Groups the digits as the device's language does, not the game's: "1,000", "1.000", or "1.0000" in Japanese.
    static std::string round(std::string_view digits);
    static std::string round(int number) { return round(std::to_string(number)); }

    // With leading zeros, to as many characters as `max` has.
    static std::string getTextByNumber(int number, int max = 10);

    static bool isCharNumber(std::string_view text);
};

} // namespace velloqengine
