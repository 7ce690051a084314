/*
 * Shows the offer to play on over the dimmed board and turns the player's choice into one call of
 * `answer_`. `create()` builds the window and starts its delayed entry; only then do the buttons
 * and the back key work. Paying and the free continue meet in `grant()`, which answers true, while
 * `onFinish()` answers false. With too little gold the offer stays open and a purchase is started,
 * whose end may lead back to `onContinue()`. Both ways out pass through `hide()`, which stops what
 * is still pending and counts the offer.
 */
#include "ormelin/game/level/result/LevelResultContinueView.h"

#include "ormelin/data/LevelData.h"
#include "ormelin/data/user/UserDataController.h"
#include "ormelin/display/Dimmer.h"
#include "ormelin/display/WindowAnimationUtil.h"
#include "ormelin/game/level/LevelController.h"
#include "ormelin/game/level/LevelModel.h"
#include "ormelin/game/level/data/TopBarOverLevel.h"
#include "ormelin/game/level/goal/LevelAlmostWinUtil.h"
#include "ormelin/game/level/result/LevelResultContinueData.h"
#include "ormelin/game/level/result/LevelResultController.h"
#include "ormelin/gpu/GpuGlobal.h"
#include "ormelin/gpu/GpuObject.h"
#include "ormelin/language/LanguageData.h"
#include "ormelin/language/LanguageKey.h"
#include "ormelin/map/MobileMapScreen.h"
#include "ormelin/mobile/MobileButtonEvent.h"
#include "ormelin/mobile/tracking/GameAnalyticsController.h"
#include "ormelin/transaction/Transaction.h"
#include "ormelin/transaction/TransactionWarning.h"
#include "ormelin/ui/MobileUserInterfaceView.h"
#include "ormelin/ui/UserInterfaceController.h"
#include "ormelin/ui/UserInterfaceEvent.h"
#include "ormelin/ui/UserInterfaceType.h"
#include "platform/tween/Tween.h"
#include "platform/vector/Clip.h"
#include "platform/vector/TextField.h"
#include "velloqengine/analytics/AnalyticsController.h"
#include "velloqengine/events/EventBroadcaster.h"
#include "velloqengine/events/ScreenEvent.h"

namespace ormelin {

namespace {

constexpr double DARKNESS = 0.8;

// The board stays in view for a moment, for the player to see what happened.
constexpr double OPENING_DELAY = 1;
constexpr double WARNING_DELAY = 0.1;

// Left of the button's middle, since the price takes its right end.
constexpr double LABEL_SHIFT = 35;

// Centres sign and text as one group, then shifts it left. With a button of 300, a sign of 40 and
// a text of 100, the sign stands at (300 - 40 - 100) / 2 - 35 = 45 and the text at 85. The text
// has to be set first, because its width enters the sum.
void setContinueLabel(vec::Clip& button, std::string_view text)
{
    const auto sign = button.child("$sign");
    const auto label = button.text("$text");
    label->setText(text);
    sign->setX((button.width() - sign->width() - label->textWidth()) / 2 - LABEL_SHIFT);
    label->setX(sign->x() + sign->width());
}

} // namespace

std::shared_ptr<LevelResultContinueView> LevelResultContinueView::create(Callback<bool> answer, int cost)
{
    auto window = std::make_shared<LevelResultContinueView>(std::move(answer), cost);
    window->open();
    return window;
}

// The 3 is only wording, used on the button and in the gold warning; nothing here grants the
// plays.
std::string LevelResultContinueView::getContinueText()
{
    return text::replaceFirst(LanguageData::localize(LanguageKey::X_PLAYS), "[number]", "3");
}

// The window shares ownership of the level, so the model outlives a change of the current level
// while the offer is up.
LevelResultContinueView::LevelResultContinueView(Callback<bool> answer, int cost)
    : SlidingWindow("LevelResultContinueView"), answer_(std::move(answer)), cost_(cost),
      level_(LevelController::getInstance().currLevelModel)
{
}

void LevelResultContinueView::open()
{
    AnalyticsController::getInstance().trackPageview("map/stage/result_loss_continue");
    MobileMapScreen::disable();

    dimmer = Dimmer::create(GpuGlobal::CONTAINER, DARKNESS);
    dimmer->fadeIn(Dimmer::FADE_IN_SECONDS, OPENING_DELAY);
    build(createArt(), LevelData::SCALE, UserInterfaceController::getInstance().barHeight());

    const auto& window = gpuObject->container;
    Tween::from(&opening_, window, WindowAnimationUtil::SHOW_SECONDS)
        .x(-window->width())
        .delay(OPENING_DELAY)
        .ease(ease::elasticOut(1));
    // These calls belong to `opening_`, which `hide()` empties. A free continue during the delay
    // therefore neither brings the top bar back nor binds the buttons of a closing window.
    delayedCall(OPENING_DELAY, {&opening_, &TopBarOverLevel::show});
    delayedCall(OPENING_DELAY + Dimmer::FADE_IN_SECONDS, {&opening_, [this] { bindButtons(); }});
    GameAnalyticsController::getInstance().trackDesignEvent("ContinueWindow:Show");
}

ClipPtr LevelResultContinueView::createArt() const
{
    auto art = vec::Clip::create("mcLevelResultContinue");
    // An exploded bomb outranks an almost won level, so its text is shown even when both hold.
    if (LevelAlmostWinUtil::isAlmostWin && !level_->bombExploded) {
        art->text("$level")->setText(LevelResultContinueData::getSoCloseText());
        // Only the first break is taken out of the markup; later ones stay.
        art->text("$message")
            ->setHtmlText(text::replaceFirst(LevelResultContinueData::getMessageByLevel(*level_), "<br> ", ""));
    } else {
        art->text("$level")->setText(LanguageData::localize(level_->bombExploded ? LanguageKey::OOPS_BOMB_EXPLODED
                                                                                 : LanguageKey::NO_PLAYS_LEFT));
        art->text("$message")->setText(LanguageData::localize(LanguageKey::LEVEL_RESULT_CONTINUE_MESSAGE));
    }
    art->clip("$continue")->text("$value")->setText(std::to_string(cost_));
    setContinueLabel(*art->clip("$continue"), getContinueText());
    art->clip("$end")->text("$text")->setText(LanguageData::localize(LanguageKey::FINISH));
    return art;
}

// Not before the window stands, so that a tap or a key meant for the board decides nothing.
void LevelResultContinueView::bindButtons()
{
    onTap("$continue", {this, &LevelResultContinueView::onContinue});
    onTap("$end", {this, &LevelResultContinueView::onFinish});
    EventBroadcaster::addEventListener(MobileButtonEvent::BACK, {this, &LevelResultContinueView::onFinish});
}

bool LevelResultContinueView::canPay() const
{
    // Exactly the price is enough, and a price of 0 passes with no gold at all.
    return UserDataController::profile().coins() >= cost_;
}

void LevelResultContinueView::onContinue()
{
    if (canPay()) {
        grant(fmt::format("ContinueWindow:Buy:{}", cost_));
    } else {
        requestGold();
    }
}

void LevelResultContinueView::freeContinue()
{
    if (!isClosing()) {
        // Must come before `grant()`: the answer is given in there, and whoever receives it reads
        // the price from `continueCost()`.
        LevelResultController::getInstance().cost_ = 0;
        grant("ContinueWindow:Free");
    }
}

void LevelResultContinueView::grant(std::string_view designEvent)
{
    // Closing comes first, so that a `freeContinue()` arriving during the answer finds the window
    // closing and does not answer again.
    hide();
    answer_(true);
    // Cleared only after the answer, so the receiver can still tell a bomb from a lack of moves.
    level_->bombExploded = false;
    trackClick("continue", designEvent);
    EventBroadcaster::broadcastEvent(ScreenEvent(ScreenEvent::UNLOCK));
}

void LevelResultContinueView::requestGold()
{
    // For a price of 9 on level 12 the label reads "_9_level_12". The request belongs to
    // `purchase_`, so closing the offer cancels it.
    purchase_.send(Transaction::NEW_CHANCE, cost_, fmt::format("_{}_level_{}", cost_, level_->number),
                   {this, &LevelResultContinueView::onPurchaseEnded});
    delayedCall(WARNING_DELAY,
                {this, [this] { TransactionWarning::addGoldWarning(cost_, "continue", getContinueText()); }});
}

void LevelResultContinueView::onPurchaseEnded(bool hasBought)
{
    const auto& topBar = UserInterfaceController::getInstance().view;
    // The purse is checked again, since a purchase may still leave it short of the price; the
    // offer then simply stays open. A purchase that did not go through leads to the top bar's gold
    // button instead, if there is a top bar.
    if (hasBought && canPay()) {
        onContinue();
    } else if (!hasBought && topBar) {
        topBar->onClickGold();
    }
}

void LevelResultContinueView::onFinish()
{
    // The button and the back key both end here, and a second call during the slide must not cost
    // another heart or answer twice.
    if (isClosing()) {
        return;
    }
    LevelController::getInstance().trackLevelLost(level_->id);
    trackClick("finish", "ContinueWindow:Finish");
    EventBroadcaster::broadcastEvent(
        UserInterfaceEvent(UserInterfaceEvent::UPDATE_VALUE, UserInterfaceType::HEART, -1));
    hide();
    answer_(false);
}

void LevelResultContinueView::trackClick(std::string_view label, std::string_view designEvent) const
{
    AnalyticsController::getInstance().trackEvent("result_loss_continue", "click", label, level_->number);
    GameAnalyticsController::getInstance().trackDesignEvent(designEvent);
}

void LevelResultContinueView::hide()
{
    if (isClosing()) {
        return;
    }
    // Behind the guard, so each offer counts once, however it ends. `LevelResultView::create()`
    // sets the count back to 0.
    ++LevelResultContinueData::cont;
    opening_.dropCallbacks();
    purchase_.cancel();
    TopBarOverLevel::hide();
    SlidingWindow::hide();
}

void LevelResultContinueView::destroy()
{
    // `createContinue()` opens nothing while this pointer is set, so it has to be cleared. The
    // comparison keeps a window that is destroyed late from clearing the pointer to a newer offer.
    if (auto& open = LevelResultController::getInstance().continueView; open.get() == this) {
        open = nullptr;
    }
    SlidingWindow::destroy();
}

} // namespace ormelin
