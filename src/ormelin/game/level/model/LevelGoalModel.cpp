/*
 * Reads a goal's type, amount and letter, and leaves its progress alone.
 */
#include "ormelin/game/level/model/LevelGoalModel.h"

namespace ormelin {

void LevelGoalModel::deserialize(const Value& goal)
{
    type = goal["type"].toText();
    amount = goal["amount"].toInt();
    letter = goal["char"].toText();
}

} // namespace ormelin
