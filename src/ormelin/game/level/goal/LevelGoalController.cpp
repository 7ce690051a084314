/*
 * Gathers progress by kind and floats one text for each burst of it. Every unit raises the kind's
 * count and restarts its wait, so show() runs only once the kind has been quiet for that long, and
 * the text appears where the last unit was made.
 */
#include "ormelin/game/level/goal/LevelGoalController.h"

#include "ormelin/game/level/goal/LevelGoalType.h"
#include "ormelin/game/level/goal/MobileLevelGoalText.h"
#include "platform/tween/Tween.h"

namespace ormelin {

namespace {

constexpr Color TEXT_COLOR = 0x333333;

// How long a text waits for more of its kind.
constexpr double LETTERS_WAIT = 0.1;
constexpr double USUAL_WAIT = 0.3;

} // namespace

void LevelGoalController::addVisualRegister(std::string_view goalType, Point position)
{
    const std::string name = LevelGoalType::getTextByType(goalType, 0, true);
    Progress& progress = progress_[name];
    ++progress.amount;
    progress.goalType = goalType;
    progress.position = position;
    // Boxes at 0, 0.2 and 0.4 seconds thus give a single "3 boxes" at 0.7, as each cancels the
    // wait of the one before.
    progress.pending.cancel();
    progress.pending =
        delayedCall(goalType == LevelGoalType::CHARS ? LETTERS_WAIT : USUAL_WAIT, {this, [this, name] { show(name); }});
}

void LevelGoalController::show(const std::string& name)
{
    // Empties the entry as it is read, so that the next unit of this kind counts from 1 again.
    const Progress progress = std::exchange(progress_[name], {});
    MobileLevelGoalText::create(progress.position, label(progress.goalType, progress.amount), TEXT_COLOR);
}

std::string LevelGoalController::label(std::string_view goalType, int amount)
{
    return fmt::format("{} {}", amount, LevelGoalType::getTextByType(goalType, 0, amount == 1));
}

} // namespace ormelin
