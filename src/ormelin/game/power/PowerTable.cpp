/*
 * Holds the fixed facts of the five powers in one constant array and hands them out as a whole or
 * by name. PowersModel builds its powers from all(), and PowersLevel reads the unlock level
 * through find().
 */
#include "ormelin/game/power/PowerTable.h"

#include "ormelin/game/power/PowerNames.h"
#include "ormelin/language/LanguageKey.h"

#include <algorithm>

namespace ormelin {

namespace {

using namespace LanguageKey;

// clang-format off
constexpr PowerFacts POWERS[] = {
    // name               title         article               description                 price free  unlock icon at once
    {PowerNames::SWAP,    POWER_SWAP,   ARTICLE_POWER_SWAP,   POWER_DESCRIPTION_SWAP_ORM, 200,  "53", 53,    2,   true},
    {PowerNames::TRICK,   POWER_TRICK,  ARTICLE_POWER_TRICK,  POWER_DESCRIPTION_TRICK,    450,  "",   17,    3,   true},
    {PowerNames::BAG,     POWER_POUCH,  ARTICLE_POWER_POUCH,  POWER_DESCRIPTION_POUCH,    600,  "23", 23,    4,   true},
    {PowerNames::HAMMER,  POWER_HAMMER, ARTICLE_POWER_HAMMER, POWER_DESCRIPTION_HAMMER,   500,  "62", 62,    5,   false},
    {PowerNames::ILUSION, POWER_WAND,   ARTICLE_POWER_WAND,   POWER_DESCRIPTION_WAND_ORM, 450,  "35", 35,    6,   true},
};
// clang-format on

} // namespace

std::span<const PowerFacts> PowerTable::all()
{
    // The span views the static array, so it stays valid for the whole run and copies nothing.
    return POWERS;
}

const PowerFacts* PowerTable::find(std::string_view name)
{
    // Compares only the name of each row. A miss yields the end of the array, which must not be
    // read and so becomes null.
    const auto* facts = std::ranges::find(POWERS, name, &PowerFacts::name);
    return facts == std::end(POWERS) ? nullptr : facts;
}

} // namespace ormelin
