#pragma once

#include "ormelin/language/LanguageKey.h"

#include <algorithm>

namespace ormelin {

// A reminder that calls the player back.
struct NotificationsType {
    std::string_view code;
    int id = 0;
    int days = 0;
    std::string_view bodyKey;

    static constexpr std::string_view LIVES = "lives";

    // An unknown code gives id 0 and no text.
    static NotificationsType find(std::string_view code);
};

// The first comes when the lives are full again; the others so many days after the player has left.
inline constexpr NotificationsType NOTIFICATIONS[] = {
    {NotificationsType::LIVES, 101, 0, LanguageKey::LIVES_FULL_PLAY_NOW},
    {"day_01", 102, 1, LanguageKey::READY_FOR_MORE_TAMARINS_ARE},
    {"day_03", 103, 3, LanguageKey::OWLS_THINK_YOU_ARE_WEAK},
    {"day_05", 104, 5, LanguageKey::SADNESS_TAMARINS_MISS_YOU},
    {"day_07", 105, 7, LanguageKey::OWLS_THINK_YOU_ARE_WEAK},
    {"day_09", 106, 9, LanguageKey::READY_FOR_MORE_TAMARINS_ARE},
    {"day_11", 107, 11, LanguageKey::SADNESS_TAMARINS_MISS_YOU},
    {"day_14", 108, 14, LanguageKey::READY_FOR_MORE_TAMARINS_ARE},
    {"day_17", 109, 17, LanguageKey::OWLS_THINK_YOU_ARE_WEAK},
    {"day_20", 110, 20, LanguageKey::SADNESS_TAMARINS_MISS_YOU},
    {"day_24", 111, 24, LanguageKey::OWLS_THINK_YOU_ARE_WEAK},
    {"day_28", 112, 28, LanguageKey::SADNESS_TAMARINS_MISS_YOU},
};

inline NotificationsType NotificationsType::find(std::string_view code)
{
    const auto* type = std::ranges::find(NOTIFICATIONS, code, &NotificationsType::code);
    return type == std::end(NOTIFICATIONS) ? NotificationsType{code} : *type;
}

} // namespace ormelin
