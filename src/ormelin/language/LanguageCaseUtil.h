#pragma once

#include "ormelin/Prelude.h"
#include "ormelin/language/LanguageData.h"

namespace ormelin {

struct LanguageCaseUtil {
    // A name as it stands inside a sentence of the current language: German keeps the capital of every noun.
    static std::string asNoun(std::string_view name)
    {
        return LanguageData::LANGUAGE == "de" ? std::string(name) : text::toLower(name);
    }
};

} // namespace ormelin
