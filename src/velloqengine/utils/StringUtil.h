#pragma once

#include "velloqengine/Prelude.h"

namespace velloqengine {

struct StringUtil {
    // True only for the text "true" and the boolean true.
    static bool stringToBoolean(const Value& value);
    static std::string booleanToString(bool flag);

    // "extra_bomb_moves" gives "ExtraBombMoves".
    static std::string toCamelCase(std::string_view text);
};

} // namespace velloqengine
