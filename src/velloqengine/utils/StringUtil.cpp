/*
 * Converts between booleans and their text, and joins words parted by underscores into one
 * capitalised name.
 */
#include "velloqengine/utils/StringUtil.h"

namespace velloqengine {

bool StringUtil::stringToBoolean(const Value& value)
{
    return value.toText() == "true";
}

std::string StringUtil::booleanToString(bool flag)
{
    return flag ? "true" : "false";
}

std::string StringUtil::toCamelCase(std::string_view text)
{
    std::string result;
    bool startsWord = true;
    for (const char c : text) {
        if (c != '_') {
            result += startsWord && c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
        }
        // Judged on the character just read, so a dropped underscore still raises the letter after
        // it. Blanks raise it too, but stay in the result.
        startsWord = std::string_view("_ \t\r\n").find(c) != std::string_view::npos;
    }
    return result;
}

} // namespace velloqengine
