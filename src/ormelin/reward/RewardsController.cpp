/*
 * Turns prize events into windows or a free continue, and credits gold and lives. A window calls
 * back one of the delayed methods, and these share creditLater, which runs the credit once: after
 * the delay, or sooner if the application is deactivated or exits. Gold then passes through
 * creditOnce, which decides whether the account is asked to check the change's id.
 */
#include "ormelin/reward/RewardsController.h"

#include "ormelin/data/user/UserDataController.h"
#include "ormelin/game/level/result/LevelResultContinueData.h"
#include "ormelin/game/level/result/LevelResultContinueUtil.h"
#include "ormelin/ranking/RankingGlobal.h"
#include "ormelin/reward/OwedPrizes.h"
#include "ormelin/reward/RewardEvent.h"
#include "ormelin/reward/RewardType.h"
#include "ormelin/reward/RewardView.h"
#include "platform/host/Application.h"
#include "platform/tween/Tween.h"
#include "velloqengine/events/EventBroadcaster.h"

namespace ormelin {

namespace {

constexpr double CREDIT_DELAY = 1;

// The prize is booked as taken already, so a player who leaves the game within the second gets it on the way out.
void creditLater(const Owner* owner, std::function<void()> credit)
{
    // Owner of the callback that the two signals and the timer share. The timer's closure keeps it
    // alive for the length of the delay; the callback itself has just a raw pointer to it.
    const auto waiting = std::make_shared<Owner>();
    const Callback<> once{waiting.get(), [pending = waiting.get(), credit = std::move(credit)] {
                              // Dropped before the credit runs, so that the other triggers find
                              // nothing left to call: a deactivation after 0.4 seconds credits at
                              // once, and the timer at 1 second adds nothing.
                              pending->dropCallbacks();
                              credit();
                          }};
    Application::instance().deactivated.add(once);
    Application::instance().exiting.add(once);
    delayedCall(CREDIT_DELAY, {owner, [waiting, once] { once(); }});
}

} // namespace

void RewardsController::init()
{
    EventBroadcaster::addEventListener(RewardEvent::CREATE, {this, &RewardsController::onCreate});
    isListening_ = true;
}

void RewardsController::onCreate(const RewardEvent& event)
{
    if (event.rewardType == RewardType::PLAYS) {
        LevelResultContinueData::watchedVideo = true;
        LevelResultContinueUtil::maskAsUsed();
    } else {
        create(event.rewardType, event.amount, event.grantId);
    }
}

void RewardsController::create(int code, int amount, std::string_view grantId)
{
    if (code != RewardType::NONE) {
        RewardView::create(code, amount, grantId);
    }
}

void RewardsController::creditGoldLater(int amount, std::string_view reason, std::function<void()> alongside,
                                        std::string changeId)
{
    // The reason is copied into a string, because the text behind the view may be gone when the
    // delay ends.
    creditLater(this, [amount, why = std::string(reason), alongside = std::move(alongside), id = std::move(changeId)] {
        creditOnce(id, amount, why);
        if (alongside) {
            alongside();
        }
    });
}

void RewardsController::creditOwedGoldLater(std::string id)
{
    creditLater(this, [id = std::move(id)] { OwedPrizes::credit(id); });
}

void RewardsController::creditOnce(std::string_view changeId, int amount, std::string_view reason)
{
    // A guest's gold and what books it as given are kept together in the device's store, and sent nowhere.
    if (changeId.empty() || !RankingGlobal::hasFacebookData) {
        // The id is not looked at here, so two calls with 50 add 100. Callers must see to it that
        // a prize comes once, as OwedPrizes does by removing its entry.
        UserDataController::getInstance().changeCoinsAmount(amount, true, true, reason);
    } else {
        UserDataController::getInstance().changeCoinsOnce(changeId, amount, reason);
    }
}

void RewardsController::creditLivesLater(int amount)
{
    creditLater(this, [amount] { UserDataController::getInstance().changeHeartsAmount(amount, true); });
}

} // namespace ormelin
