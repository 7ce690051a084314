/*
 * Words a prize's amount in the player's language, for display.
 */
#include "ormelin/reward/RewardType.h"

#include "ormelin/language/LanguageData.h"
#include "ormelin/language/LanguageKey.h"

namespace ormelin {

std::string RewardType::getAmountText(int amount, int code)
{
    if (code != GOLD && code != LIFE) {
        return " ";
    }
    // An amount of 1 life takes the singular; bars have one form.
    const auto unit = code == GOLD ? LanguageKey::BARS : amount > 1 ? LanguageKey::LIVES : LanguageKey::LIFE;
    return fmt::format("{} {}", amount, LanguageData::localize(unit));
}

} // namespace ormelin
