#pragma once

#include "ormelin/language/LanguageModel.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace ormelin {

// The language that the game speaks now. LanguageController sets it.
struct LanguageData {
    static constexpr std::array<std::string_view, 5> AVAILABLE_LANGUAGES{"pt", "en", "es", "de", "fr"};
    static constexpr std::string_view DEFAULT_LANGUAGE = "en";

    // The current texts; null until the first language is loaded.
    static inline std::shared_ptr<const LanguageModel> DATA;
    // One of AVAILABLE_LANGUAGES. It also picks the dictionary and the letter bag; the prices follow the device.
    static inline std::string LANGUAGE{DEFAULT_LANGUAGE};
    // The code as the device or the picker gave it, such as "pt_BR".
    static inline std::string FULL_LANGUAGE{DEFAULT_LANGUAGE};

    // The current text of a LanguageKey, or "[key]" when there is none.
    static std::string localize(std::string_view key);
};

} // namespace ormelin
