/*
 * Holds the fixed facts of the boosters in one constant array, which both the model's setup and
 * the unlock checks read. A new row also needs a behaviour and a place in a level's offer, both
 * chosen by name in BoostersModel.
 */
#include "ormelin/game/booster/BoosterTable.h"

#include "ormelin/game/booster/BoosterNames.h"
#include "ormelin/language/LanguageKey.h"

#include <algorithm>

namespace ormelin {

namespace {

using namespace LanguageKey;

// clang-format off
constexpr BoosterFacts BOOSTERS[] = {
    // name                          description                        price unlock icon during play
    {BoosterNames::EXTRA_MOVES,      BOOSTER_DESCRIPTION_MOVES,         450,  20,    2,   false},
    {BoosterNames::EXTRA_JOKER,      BOOSTER_DESCRIPTION_JOKER_ORM,     800,  32,    3,   false},
    {BoosterNames::EXTRA_ILUSION,    BOOSTER_DESCRIPTION_ILLUSION_ORM,  850,  43,    5,   false},
    {BoosterNames::EXTRA_BOMB_MOVES, BOOSTER_DESCRIPTION_BOMB,          500,  125,   4,   true},
    {BoosterNames::EXTRA_FIREWORKS,  BOOSTER_DESCRIPTION_FIREWORKS_ORM, 450,  243,   6,   false},
};
// clang-format on

} // namespace

std::span<const BoosterFacts> BoosterTable::all()
{
    return BOOSTERS;
}

int BoostersLevel::getLevelByName(std::string_view name)
{
    // An unknown name gives 0 and so counts as unlocked from level 0 on. For the joker, 31 is
    // locked and 32 is open.
    const auto* facts = std::ranges::find(BOOSTERS, name, &BoosterFacts::name);
    return facts == std::end(BOOSTERS) ? 0 : facts->unlockLevel;
}

} // namespace ormelin
