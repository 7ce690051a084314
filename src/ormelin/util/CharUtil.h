#pragma once

#include "ormelin/Prelude.h"
#include "velloqengine/utils/CharUtil.h"

namespace ormelin {

// The engine's letter tests, and the game's own.
struct CharUtil : velloqengine::CharUtil {
    // Exactly one of the letters A to Z.
    static bool isUpperCaseChar(std::string_view text) { return text.size() == 1 && isUpperCase(text); }

    // A, E, I, O or U in either case; Y is none.
    static bool isVogal(std::string_view letter) { return letter.size() == 1 && text::contains("AEIOUaeiou", letter); }
};

} // namespace ormelin
