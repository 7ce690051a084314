/*
 * Builds the banner at its resting place and then gives it two tweens, one in and one out. The
 * gold flies and the owed prize is credited when the first ends; the second takes the banner off
 * the stage.
 */
#include "ormelin/game/word/day/WordDayCompleteView.h"

#include "ormelin/data/LevelData.h"
#include "ormelin/game/level/data/LevelDataGold.h"
#include "ormelin/game/word/day/WordDayModel.h"
#include "ormelin/language/LanguageData.h"
#include "ormelin/language/LanguageKey.h"
#include "ormelin/reward/RewardsController.h"
#include "ormelin/util/StageUtil.h"
#include "platform/tween/Tween.h"
#include "platform/vector/Clip.h"

namespace ormelin {

namespace {

constexpr double BANNER_Y = 60;
constexpr double SLIDE_SECONDS = 0.6;
constexpr double STAY_SECONDS = 4;

} // namespace

void WordDayCompleteView::create(const WordDayModel& model, std::string owedId)
{
    // The word goes into HTML text, so it is escaped before the font tag is put around it.
    const std::string word = fmt::format(R"(<font color="#720E00">{}</font>)", text::escapeHtml(model.word));
    const auto banner = vec::Clip::create("mcWordDayComplete");
    banner->setName("WordDayCompleteView");
    banner->text("$day")->setText(std::to_string(Date::now().day()));
    banner->text("$title")->setText(LanguageData::localize(LanguageKey::WORD_OF_THE_DAY));
    banner->text("$description")
        ->setHtmlText(text::replaceFirst(LanguageData::localize(LanguageKey::YOU_MADE_X_WORD), "[word]", word));
    banner->setScale(LevelData::SCALE);
    banner->setTouchable(false);
    StageUtil::centerX(*banner);
    // The slide in ends at the position set here, so it has to be set before the tween is made.
    banner->setY(BANNER_Y * LevelData::SCALE);
    StageUtil::STAGE->addChild(banner);

    vec::Clip* shown = banner.get();
    const auto pay = [shown, prize = model.prize(), id = std::move(owedId)] {
        LevelDataGold::createGold(*shown, prize);
        RewardsController::getInstance().creditOwedGoldLater(id);
    };
    Tween::from(shown, banner, SLIDE_SECONDS).y(-banner->height()).ease(ease::quintOut).onComplete({shown, pay});
    // Both tweens are made at the same moment, so the delay includes the slide in: the banner
    // rests for about 4 - 0.6 = 3.4 seconds.
    Tween::to(shown, banner, SLIDE_SECONDS)
        .y(-banner->height())
        .delay(STAY_SECONDS)
        .ease(ease::quintOut)
        .onComplete({shown, &Node::removeFromParent});
}

} // namespace ormelin
