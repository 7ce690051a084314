#include "ormelin/game/power/PowerNames.h"

#include "ormelin/game/power/PowerTable.h"

namespace ormelin {

std::string_view PowerNames::getPowerNameByOrder(int order)
{
    const auto powers = PowerTable::all();
    return order >= 0 && order < std::ssize(powers) ? powers[order].name : "";
}

int PowerNames::getPowerId(std::string_view name)
{
    const PowerFacts* facts = PowerTable::find(name);
    return facts ? facts->iconFrame : 0;
}

} // namespace ormelin
