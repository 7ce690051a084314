/*
 * Shows how many lives are missing and what they cost, and sells them in one order or passes a
 * plea on to friends. The window is opened and closed through HeartsOverController: the cross, a
 * paid order and lives that fill up by another purchase all end in the controller's hide(), which
 * calls the one here. hasActivity_ gathers on the way whether the player did something, and hide()
 * broadcasts it. While the window is up, the map is disabled and the crosses of the windows
 * beneath are hidden.
 */
#include "ormelin/heart/HeartsOverView.h"

#include "ormelin/data/Gift.h"
#include "ormelin/data/LevelData.h"
#include "ormelin/data/user/UserDataController.h"
#include "ormelin/game/level/LevelController.h"
#include "ormelin/game/level/detail/MobileLevelDetailView.h"
#include "ormelin/game/level/result/LevelResultController.h"
#include "ormelin/game/level/result/LevelResultView.h"
#include "ormelin/gift/GiftEvent.h"
#include "ormelin/gpu/ButtonObject.h"
#include "ormelin/gpu/GpuGlobal.h"
#include "ormelin/gpu/GpuObject.h"
#include "ormelin/heart/HeartEvent.h"
#include "ormelin/heart/HeartsOverController.h"
#include "ormelin/language/LanguageData.h"
#include "ormelin/language/LanguageKey.h"
#include "ormelin/map/MobileMapScreen.h"
#include "ormelin/mobile/facebook/FacebookConnectUtil.h"
#include "ormelin/mobile/tracking/GameAnalyticsController.h"
#include "ormelin/ranking/RankingGlobal.h"
#include "ormelin/transaction/Transaction.h"
#include "ormelin/transaction/TransactionEvent.h"
#include "platform/gpu/Button.h"
#include "platform/vector/Clip.h"
#include "velloqengine/events/EventBroadcaster.h"

namespace ormelin {

namespace {

constexpr double DARKNESS = 0.8;

// The window that asked for lives stays beneath this one, whose cross alone closes.
void showCrossesBeneath(bool isShown)
{
    // The detail may exist without its graphics, so both are checked before its button is looked
    // up.
    if (const auto& detail = LevelController::getInstance().detail; detail && detail->gpuObject) {
        if (const auto cross = detail->gpuObject->getButton("$close")) {
            cross->button->setVisible(isShown);
        }
    }
    if (const auto& result = LevelResultController::getInstance().view) {
        result->setCloseShown(isShown);
    }
}

} // namespace

std::shared_ptr<HeartsOverView> HeartsOverView::create(int livesHeld)
{
    auto view = std::make_shared<HeartsOverView>(livesHeld);
    view->show();
    return view;
}

HeartsOverView::HeartsOverView(int livesHeld)
    : SlidingWindow("HeartsOverView", Sounds::off), missing_(UserDataController::MAX_HEARTS - livesHeld)
{
    GameAnalyticsController::getInstance().trackDesignEvent("HeartsWindow:Show");
}

void HeartsOverView::show()
{
    // True only when the held count is zero or less. The life of a running level is in that count,
    // so during play the window shows its milder title and the glad picture.
    const bool hasNone = missing_ >= UserDataController::MAX_HEARTS;
    const auto clip = vec::Clip::create("mcHeartsBuy");
    clip->text("$title")->setText(LanguageData::localize(hasNone ? LanguageKey::NO_LIVES_LEFT : LanguageKey::LIVES));
    clip->clip("$other_hearts")->setVisible(hasNone);
    clip->clip("$monkeys")->gotoAndStop(hasNone ? "sad" : "glad");
    clip->text("$recharge")->setText(LanguageData::localize(LanguageKey::RECHARGE_LIVES));
    clip->text("$amount")->setText(fmt::format("x{}", missing_));
    clip->clip("$buy")->text("$value")->setText(std::to_string(missing_ * Transaction::HEART_PRICE));
    clip->text("$ask")->setText(LanguageData::localize(LanguageKey::ASK_FRIENDS_LIVES));
    clip->clip("$ask_button")->text("$text")->setText(LanguageData::localize(LanguageKey::LIVES));

    if (!LevelController::getInstance().detail) {
        dim(GpuGlobal::FRONT, DARKNESS);
    }
    MobileMapScreen::disable();
    showCrossesBeneath(false);
    present(clip, LevelData::SCALE);
    // The cross goes to the controller and not to this view's hide(), because the controller must
    // also drop its pointer and run what follows the closing.
    onTap("$close", {&HeartsOverController::getInstance(), &HeartsOverController::hide});
    onTap("$buy", {this, &HeartsOverView::onBuy});
    onTap("$ask_button", {this, &HeartsOverView::onAsk});
    // A refused order ends the wait of Buy, while the store stays open on the lives and may yet fill them.
    EventBroadcaster::addEventListener(TransactionEvent::COMPLETE, {&whileOpen_, [this] { onAnyPurchase(); }});
}

void HeartsOverView::hide()
{
    // The order and the purchase listener are let go before anything is broadcast, so that neither
    // calls back into a window that is closing.
    request_.cancel();
    whileOpen_.dropCallbacks();
    showCrossesBeneath(true);
    EventBroadcaster::broadcastEvent(
        HeartEvent(hasActivity_ ? HeartEvent::HEART_MODAL_ACTIVITY_YES : HeartEvent::HEART_MODAL_ACTIVITY_NO));
    SlidingWindow::hide();
}

void HeartsOverView::onBuy()
{
    // The price stands as shown while lives come back, but full lives are not sold again.
    if (areLivesFull()) {
        HeartsOverController::getInstance().hide();
        return;
    }
    // Set before the order is sent, so a player who closes the window while waiting still counts
    // as active. The answer then overwrites it with the outcome.
    hasActivity_ = true;
    request_.send(Transaction::HEARTS, missing_, "", {this, &HeartsOverView::onAnswer});
}

void HeartsOverView::onAnswer(bool isBought)
{
    // A refusal leaves the window open, and the player can order again or ask friends.
    hasActivity_ = isBought;
    if (isBought) {
        HeartsOverController::getInstance().hide();
    }
}

void HeartsOverView::onAnyPurchase()
{
    // The event tells of a purchase of whatever kind, so the lives themselves are checked. Gold
    // alone, for instance, leaves the window open.
    if (areLivesFull()) {
        hasActivity_ = true;
        HeartsOverController::getInstance().hide();
    }
}

bool HeartsOverView::areLivesFull() const
{
    return HeartsOverController::countedLives() >= UserDataController::MAX_HEARTS;
}

void HeartsOverView::onAsk()
{
    // Asking needs Facebook data. Without it the tap only starts the connection, and the player
    // has to tap again to ask; the tracking below counts both cases.
    if (RankingGlobal::hasFacebookData) {
        EventBroadcaster::broadcastEvent(GiftEvent(GiftEvent::REQUEST, Gift::HEART_REQUEST));
    } else {
        FacebookConnectUtil::connect();
    }
    GameAnalyticsController::getInstance().trackDesignEvent("HeartsWindow:AskFriends");
}

} // namespace ormelin
