#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

// Decides which language the game speaks.
struct LanguageUtil {
    // The player's last choice, or else the device's language.
    static std::string getPreferredLanguage();

    // Installs the texts of the current language.
    static void init(const Callback<>& callback = {});

    // Makes a two-letter code the current language, and remembers it as the player's choice.
    static void choose(std::string_view code);
};

} // namespace ormelin
