/*
 * Turns the icon to the frame of the goal's type, then fills in the parts that words and letters
 * goals have; other types need just the frame.
 */
#include "ormelin/game/level/data/GoalIcon.h"

#include "ormelin/game/level/goal/LevelGoalType.h"
#include "ormelin/game/level/model/LevelGoalModel.h"
#include "platform/vector/Clip.h"
#include "platform/vector/TextField.h"

namespace ormelin {

void GoalIcon::show(vec::Clip& icon, const LevelGoalModel& goal, int wordSize, bool showsLetter)
{
    icon.gotoAndStop(goal.type);
    if (goal.type == LevelGoalType::WORDS) {
        icon.clip("$length")->setVisible(wordSize > 0);
        // The number is written even for a size of 0, when its clip is hidden.
        icon.clip("$length")->text("$number")->setText(std::to_string(wordSize));
    } else if (goal.type == LevelGoalType::CHARS && showsLetter && !goal.letter.empty()) {
        icon.clip("$any")->setVisible(false);
        icon.clip("$tile")->setVisible(true);
        icon.clip("$tile")->text("$char")->setText(text::toUpper(goal.letter));
    }
}

} // namespace ormelin
