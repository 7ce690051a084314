/*
 * Formats whole numbers for display and recognises a text that is exactly one digit.
 */
#include "velloqengine/utils/NumberUtil.h"

#include "platform/host/Application.h"

#include <fmt/core.h>

namespace velloqengine {

std::string NumberUtil::round(std::string_view digits)
{
    // Read once, at the first call, and kept for the life of the process.
    static const std::string language = platform::Application::instance().language().substr(0, 2);
    const size_t groupSize = language == "ja" ? 4 : 3;

    std::string grouped(digits);
    // Working from the right keeps the remaining positions valid: "1234567" becomes "1234,567",
    // then "1,234,567".
    for (size_t end = digits.size(); end > groupSize; end -= groupSize) {
        grouped.insert(end - groupSize, 1, language == "en" ? ',' : '.');
    }
    return grouped;
}

std::string NumberUtil::getTextByNumber(int number, int max)
{
    // A max of 10 has two characters, so 7 gives "07"; longer numbers stay whole.
    return fmt::format("{:0>{}}", number, std::to_string(max).size());
}

bool NumberUtil::isCharNumber(std::string_view text)
{
    return text.size() == 1 && text[0] >= '0' && text[0] <= '9';
}

} // namespace velloqengine
