#pragma once

#include "ormelin/language/LanguageData.h"

namespace ormelin {

struct LanguageGenderUtil {
    // A guess that is good enough for the names of the powers: in Portuguese and Spanish a final "a" is feminine.
    static bool isMale(std::string_view word)
    {
        const bool hasGenders = LanguageData::LANGUAGE == "pt" || LanguageData::LANGUAGE == "es";
        return !hasGenders || !(word.ends_with('a') || word.ends_with('A'));
    }
};

} // namespace ormelin
