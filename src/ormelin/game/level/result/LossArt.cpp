/*
 * Builds the clip for a lost level from the level's model. create() picks either the boss or the
 * missed goals, then fills in "$booster", so both clips must have a text of that name.
 */
#include "ormelin/game/level/result/LossArt.h"

#include "ormelin/game/level/LevelModel.h"
#include "ormelin/game/level/data/GoalIcon.h"
#include "ormelin/game/level/model/LevelGoalModel.h"
#include "ormelin/language/LanguageData.h"
#include "ormelin/language/LanguageKey.h"
#include "platform/vector/Clip.h"
#include "platform/vector/TextField.h"

namespace ormelin {

namespace {

// A single badge stands between the places of two.
constexpr double SINGLE_BADGE_X = 62;

void showBadge(vec::Clip& badge, const LevelGoalModel& goal, int wordSize)
{
    GoalIcon::show(*badge.clip("$icon"), goal, wordSize, false);
    badge.text("$goal_value")->setText(fmt::format("{}/{}", goal.current, goal.amount));
}

ClipPtr createMissedGoals(const LevelModel& level)
{
    const auto& goals = level.vGoals;
    // The size test comes first, so a single goal never leads to a read of goals[1]. Goals after
    // the second are not looked at here.
    const bool missedBoth = goals.size() > 1 && !goals[0].isCompleted() && !goals[1].isCompleted();

    auto art = vec::Clip::create("mcResultLost");
    art->text("$goal_text")->setText(LanguageData::localize(LanguageKey::LOST_CHEER));
    art->text("$goal_text")->setVisible(!missedBoth);
    // With goals at 10/10 and 3/8 the first is complete, so this badge shows the last one, "3/8".
    // With a single goal, front and back are the same. An empty list makes at(0) throw.
    showBadge(*art->clip("$goal1"), goals.at(0).isCompleted() ? goals.back() : goals.front(), level.wordSize);
    if (missedBoth) {
        showBadge(*art->clip("$goal2"), goals[1], level.wordSize);
    } else {
        // One badge is left, so it moves to the middle and the unused one is hidden.
        art->clip("$goal1")->setX(SINGLE_BADGE_X);
        art->clip("$goal2")->setVisible(false);
    }
    return art;
}

ClipPtr createBoss(const LevelModel& level)
{
    auto art = vec::Clip::create("mcResultLostOwl");
    art->gotoAndStop(level.isBigBoss() ? 1 : 2);
    return art;
}

} // namespace

ClipPtr LossArt::create(const LevelModel& level)
{
    auto art = level.isBoss() ? createBoss(level) : createMissedGoals(level);
    art->text("$booster")->setText(LanguageData::localize(LanguageKey::BOOSTER_HELP));
    return art;
}

} // namespace ormelin
