/*
 * Compares what each goal lacked at the start with what it lacks at the end; the level was nearly
 * won if every goal is close. The two lists are paired by position, so the goals must keep their
 * order between start() and end().
 */
#include "ormelin/game/level/goal/LevelAlmostWinUtil.h"

#include "ormelin/game/level/LevelModel.h"

namespace ormelin {

namespace {

// The share of a goal that may be missing while it still counts as close.
constexpr std::pair<std::string_view, double> CLOSE_SHARES[] = {
    {LevelGoalType::CHARS, 0.1},   {LevelGoalType::VOGAL, 0.2},  {LevelGoalType::CONSONANT, 0.2},
    {LevelGoalType::WORDS, 0.2},   {LevelGoalType::POINTS, 0.1}, {LevelGoalType::BOXES, 0.1},
    {LevelGoalType::ILUSION, 0.1}, {LevelGoalType::MOSS, 0.1},   {LevelGoalType::HOLES, 0.1},
};

int missing(const LevelGoalModel& goal)
{
    return goal.amount - goal.current;
}

bool isClose(const LevelGoalModel& goal, int missingAtStart)
{
    for (const auto& [type, share] : CLOSE_SHARES) {
        if (type == goal.type) {
            // With 20 missing at the start and a share of 0.1, 2 left is close and 3 is not. The
            // check for more than zero guards the division.
            return goal.isCompleted() ||
                   (missingAtStart > 0 && static_cast<double>(missing(goal)) / missingAtStart <= share);
        }
    }
    return false;
}

} // namespace

void LevelAlmostWinUtil::start(const LevelModel& level)
{
    missingAtStart_.emplace();
    for (const LevelGoalModel& goal : level.vGoals) {
        missingAtStart_->push_back(missing(goal));
    }
}

void LevelAlmostWinUtil::end(const LevelModel& level)
{
    if (missingAtStart_) {
        isAlmostWin = std::ranges::equal(level.vGoals, *missingAtStart_, isClose);
    }
}

} // namespace ormelin
