/*
 * Picks the localized label for the counter of a level's limit; a type other than time or plays
 * gets an empty text.
 */
#include "ormelin/game/level/goal/LevelChallengeType.h"

#include "ormelin/language/LanguageData.h"
#include "ormelin/language/LanguageKey.h"

namespace ormelin {

std::string LevelChallengeType::getTextByType(std::string_view type)
{
    if (type == TIME) {
        return LanguageData::localize(LanguageKey::TIME_LEFT);
    }
    return type == PLAYS ? LanguageData::localize(LanguageKey::PLAYS_LEFT) : "";
}

} // namespace ormelin
