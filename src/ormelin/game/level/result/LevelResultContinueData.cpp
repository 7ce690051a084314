/*
 * Gives the price of continuing a lost level and the texts of that offer.
 */
#include "ormelin/game/level/result/LevelResultContinueData.h"

#include "ormelin/game/level/LevelModel.h"
#include "ormelin/game/level/goal/LevelGoalType.h"
#include "ormelin/game/level/model/LevelGoalModel.h"
#include "ormelin/language/LanguageData.h"
#include "ormelin/language/LanguageKey.h"

namespace ormelin {

namespace {

constexpr std::array PRICES{500, 600, 700};

} // namespace

// Reading the price uses up a watched video: the first call after one gives 0, the next the full
// price, so call it once per offer. A cont of 0 costs 500, 1 costs 600, and 2 or more 700.
int LevelResultContinueData::getCostValue()
{
    return std::exchange(watchedVideo, false) ? 0 : PRICES[std::min<size_t>(cont, PRICES.size() - 1)];
}

std::string LevelResultContinueData::getMessageByLevel(const LevelModel& level)
{
    const auto& goals = level.vGoals;
    // Speaks of the second goal only when the first is completed. A level without goals makes at()
    // throw. With 8 of 10 reached, 2 are missing and the plural text is used.
    const LevelGoalModel& goal = goals.at(goals.size() > 1 && goals[0].isCompleted() ? 1 : 0);
    const int missing = goal.amount - goal.current;
    const std::string message = LanguageData::localize(missing <= 1 ? LanguageKey::YOU_HAVE_ONLY_ONE_GOAL_LEFT
                                                                    : LanguageKey::YOU_HAVE_ONLY_X_GOALS_LEFT);
    return text::replaceFirst(text::replaceFirst(message, "[amount]", std::to_string(missing)), "[goal]",
                              LevelGoalType::getTextByType(goal.type, 0, missing == 1));
}

std::string LevelResultContinueData::getSoCloseText()
{
    return LanguageData::localize(LanguageKey::SO_CLOSE);
}

} // namespace ormelin
