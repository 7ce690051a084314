/*
 * Builds the art of the window before a level from one clip: texts first, then the record, the
 * goal icons and the goal sentence. The three helpers each set their own parts of that clip from
 * the level, which is only read. The level needs at least one goal. Reading the art ahead is
 * separate, and logs damage instead of throwing.
 */
#include "ormelin/game/level/detail/LevelDetailArt.h"

#include "ormelin/error/BrokenFileView.h"
#include "ormelin/game/level/LevelModel.h"
#include "ormelin/game/level/data/GoalIcon.h"
#include "ormelin/game/level/goal/LevelGoalType.h"
#include "ormelin/game/level/goal/LevelGoalUtil.h"
#include "ormelin/game/level/model/LevelGoalModel.h"
#include "ormelin/game/level/result/RankingPanel.h"
#include "ormelin/language/LanguageData.h"
#include "ormelin/language/LanguageKey.h"
#include "platform/vector/Clip.h"
#include "platform/vector/ClipLibrary.h"
#include "platform/vector/TextField.h"

namespace ormelin {

namespace {

constexpr std::string_view CLIP = "mcLevelDetail";

// Outside English, the sentence of a moss goal needs a wider field.
constexpr double WIDE_DESCRIPTION_X = 106;
constexpr double WIDE_DESCRIPTION_WIDTH = 285;

// The best stars, or a boss who has never been beaten.
void showRecord(vec::Clip& art, const LevelModel& level)
{
    // The owl and the stars exclude each other: a boss shows the owl until the player has earned a
    // star there.
    const bool showsOwl = level.isBoss() && level.maxStars() <= 0;
    art.clip("$bg")->gotoAndStop(level.isBigBoss() ? "big_boss" : level.isBoss() ? "boss" : "day");
    art.clip("$owls")->gotoAndStop(level.isBigBoss() ? 2 : 1);
    art.clip("$owls")->setVisible(showsOwl);
    art.clip("$stars")->setVisible(!showsOwl);
    // With a best of 2, "$star_01" and "$star_02" turn gold and "$star_03" does not.
    for (int star = 1; star <= 3; ++star) {
        art.clip("$stars")
            ->clip(fmt::format("$star_{:02}", star))
            ->child("$gold")
            ->setVisible(level.maxStars() >= star);
    }
}

void showGoalIcons(vec::Clip& art, const LevelModel& level)
{
    // A boss has one owl icon in place of its goals, however many the level lists.
    const bool showsSecond = !level.isBoss() && level.vGoals.size() > 1;
    if (level.isBoss()) {
        art.clip("$goal1")->gotoAndStop(level.isBigBoss() ? "owl_2" : "owl_1");
    } else {
        GoalIcon::show(*art.clip("$goal1"), level.vGoals.at(0), level.wordSize);
    }
    art.clip("$goal2")->setVisible(showsSecond);
    if (showsSecond) {
        GoalIcon::show(*art.clip("$goal2"), level.vGoals[1], level.wordSize);
    }
}

void showGoalSentence(vec::Clip& art, const LevelModel& level)
{
    const std::string sentence = LevelGoalUtil::getTextByGoalType(level);
    const auto description = art.text("$description");
    // Two goals or more use the big field with their line breaks kept. A single goal uses the
    // small one, where the first break becomes a space.
    if (level.vGoals.size() > 1) {
        art.text("$description_big")->setHtmlText(sentence);
        description->setVisible(false);
        return;
    }
    description->setHtmlText(text::replaceFirst(sentence, "<br>", " "));
    if (level.vGoals[0].type == LevelGoalType::MOSS && LanguageData::LANGUAGE != "en") {
        description->setX(WIDE_DESCRIPTION_X);
        description->setBoxWidth(WIDE_DESCRIPTION_WIDTH);
    }
}

} // namespace

ClipPtr LevelDetailArt::create(const LevelModel& level)
{
    auto art = vec::Clip::create(CLIP);
    art->text("$level")->setText(fmt::format("{} {}", LanguageData::localize(LanguageKey::STAGE), level.number));
    // Gives "Goal" for a text of "GOAL", whatever the case in the language data.
    art->text("$goalTitle")->setText(text::upperFirst(text::toLower(LanguageData::localize(LanguageKey::GOAL))));
    art->text("$booster")->setText(LanguageData::localize(LanguageKey::BOOSTER_HELP));
    art->clip("$play")->text("$text")->setText(LanguageData::localize(LanguageKey::PLAY));
    showRecord(*art, level);
    showGoalIcons(*art, level);
    showGoalSentence(*art, level);
    return art;
}

void LevelDetailArt::read()
{
    for (const std::string_view clip : {CLIP, RankingPanel::CLIP}) {
        // Ahead of need: damaged art is told of when the window is opened.
        if (const auto fault = BrokenFileView::faultOf([clip] { vec::ClipLibrary::find(clip); })) {
            log::warning("[LevelDetailArt] {}", *fault);
        }
    }
}

} // namespace ormelin
