/*
 * Shows a prize in a window and has it credited when the player continues. Gold is first written
 * down as owed, and the id of that entry travels with the window until onContinue passes it on for
 * the delayed credit. An expired or used prize takes the same path, but shows an apology and
 * credits nothing. Opening and destroying keep a count shared by all windows of this kind.
 */
#include "ormelin/reward/RewardView.h"

#include "ormelin/data/LevelData.h"
#include "ormelin/display/Dimmer.h"
#include "ormelin/game/level/data/LevelDataGold.h"
#include "ormelin/gpu/ButtonObject.h"
#include "ormelin/gpu/GpuGlobal.h"
#include "ormelin/gpu/GpuObject.h"
#include "ormelin/language/LanguageData.h"
#include "ormelin/language/LanguageKey.h"
#include "ormelin/reward/OwedPrizes.h"
#include "ormelin/reward/RewardType.h"
#include "ormelin/reward/RewardsController.h"
#include "ormelin/ui/UserInterfaceController.h"
#include "platform/vector/Clip.h"

namespace ormelin {

namespace {

// Where the text stands when there is no prize to show.
constexpr double APOLOGY_Y = 220;
constexpr double APOLOGY_FONT_SIZE = 27;

} // namespace

void RewardView::create(int code, int amount, std::string_view grantId)
{
    const auto view = std::make_shared<RewardView>(code, amount);
    if (code == RewardType::GOLD) {
        // Must come before the window shows, since onContinue credits by this id. For other codes
        // the id stays empty and is not used.
        view->owedId_ = OwedPrizes::owe(amount, "Reward GOLD", grantId);
    }
    view->show();
}

void RewardView::show()
{
    const auto clip = vec::Clip::create("mcReward");
    fill(*clip);
    ++openCount_;

    const UserInterfaceController& topBar = UserInterfaceController::getInstance();
    dim(GpuGlobal::FRONT, Dimmer::USUAL_DARKNESS);
    present(clip, LevelData::SCALE, topBar.barHeight());
    onTap("$play", {this, &RewardView::onContinue});
    if (topBar.view) {
        topBar.view->setIndex();
    }
}

void RewardView::destroy()
{
    // Asked before the base class destroys the window, so that a second call doesn't lower the
    // count again.
    if (!isDestroyed()) {
        --openCount_;
    }
    SlidingWindow::destroy();
}

void RewardView::fill(vec::Clip& clip) const
{
    clip.text("$level")->setText(LanguageData::localize(LanguageKey::PRIZE));
    clip.clip("$play")->text("$text")->setText(LanguageData::localize(LanguageKey::TO_CONTINUE));
    // The prize's code doubles as the frame number, so the clip's frames must keep the order of
    // the codes.
    clip.clip("$icon")->gotoAndStop(code_);

    const bool isGone = code_ == RewardType::EXPIRED || code_ == RewardType::USED;
    for (const char* part : {"$title", "$shine", "$icon", "$icon_bg"}) {
        clip.child(part)->setVisible(!isGone);
    }
    clip.child("$apology")->setVisible(isGone);

    const auto amount = clip.text("$amount");
    if (isGone) {
        amount->setHtmlText(LanguageData::localize(code_ == RewardType::USED ? LanguageKey::ALREADY_CLAIMED_PRIZE
                                                                             : LanguageKey::PRIZE_HAS_EXPIRED));
        amount->setFontSize(APOLOGY_FONT_SIZE);
        // Keeps the box's bottom where it was while its top moves: a bottom at 300 gives a height
        // of 300 - 220 = 80. It has to be measured before setY moves the field.
        amount->setBoxHeight(amount->bounds().bottom() - APOLOGY_Y);
        amount->setY(APOLOGY_Y);
    } else {
        clip.text("$title")->setText(text::replaceFirst(LanguageData::localize(LanguageKey::YOU_WON_), "<BR>", " "));
        amount->setText(RewardType::getAmountText(amount_, code_));
    }
}

void RewardView::onContinue()
{
    if (code_ == RewardType::GOLD) {
        LevelDataGold::createGoldGpu(gpuObject->getButton("$play")->button, amount_);
        RewardsController::getInstance().creditOwedGoldLater(owedId_);
    } else if (code_ == RewardType::LIFE) {
        RewardsController::getInstance().creditLivesLater(amount_);
    }
    hide();
}

} // namespace ormelin
