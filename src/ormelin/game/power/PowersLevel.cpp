/*
 * Decides from the unlock levels in PowerTable and the type of goal whether a power may be
 * offered.
 */
#include "ormelin/game/power/PowersLevel.h"

#include "ormelin/game/level/goal/LevelGoalType.h"
#include "ormelin/game/power/PowerNames.h"
#include "ormelin/game/power/PowerTable.h"

namespace ormelin {

int PowersLevel::getLevelByName(std::string_view name)
{
    const PowerFacts* facts = PowerTable::find(name);
    return facts ? facts->unlockLevel : 0;
}

bool PowersLevel::isPowerValidByName(int level, std::string_view name, std::string_view goalType)
{
    // One of the two is always ruled out: the hammer on an illusion goal, the wand on every other.
    const std::string_view unsuited = goalType == LevelGoalType::ILUSION ? PowerNames::HAMMER : PowerNames::ILUSION;
    return name != unsuited && level >= getLevelByName(name);
}

} // namespace ormelin
