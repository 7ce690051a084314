/*
 * Compares each glance with the one before it and throws where the gold changed without a ground.
 * Grounds are collected before the change is judged, so a prize window and its gold may appear in
 * the same glance, or the gold later.
 */
#include "drive/monkey/GoldAudit.h"

#include "ormelin/data/Coins.h"

#include <fmt/core.h>

namespace drive {

namespace {

constexpr std::string_view PRIZE_WINDOWS[] = {"DailyRewardView", "RewardView", "WordDayCompleteView"};
constexpr int MOST_FOR_STARS = ormelin::Coins::getTotalStarBonusByAmount(3);

} // namespace

void GoldAudit::check(const Glance& now)
{
    if (now.storedGold < 0) {
        throw std::runtime_error(fmt::format("more gold was spent than there was: {} is stored", now.storedGold));
    }
    // Returns before last_ is replaced, so the next glance with a profile is compared across the
    // gap.
    if (!now.hasProfile) {
        return;
    }
    collectGrounds(now);
    // Such a change is not judged, but last_ still takes the new gold as the base for the next
    // check.
    const bool isServersBalance =
        now.isSignedIn != last_.isSignedIn || (now.isSignedIn && (now.isBusy || last_.isBusy));
    const int change = now.gold - last_.gold;
    if (last_.hasProfile && !isServersBalance && change != 0 &&
        !(change > 0 ? explainsGain(change, now) : explainsLoss(now))) {
        throw std::runtime_error(
            fmt::format("no rule explains that the gold went from {} to {}", last_.gold, now.gold));
    }
    // Updated after the judgement, so a gain seen while leaving the game screen still counts what
    // was spent there. After 30 spent, gains up to MOST_FOR_STARS + 30 pass.
    spentInLevel_ = now.isOnGameScreen() ? spentInLevel_ + std::max(-change, 0) : 0;
    last_ = now;
}

void GoldAudit::collectGrounds(const Glance& now)
{
    for (const std::string_view window : PRIZE_WINDOWS) {
        // Only a rise counts: a window that stays open over several glances gives one ground.
        unpaidGrounds_ +=
            std::max<int>(std::ranges::count(now.windows, window) - std::ranges::count(last_.windows, window), 0);
    }
    unpaidGrounds_ += std::max(now.purchases - last_.purchases, 0);
    unpaidGrounds_ += now.isSignedIn && !last_.isSignedIn;
}

bool GoldAudit::explainsGain(int gain, const Glance& now)
{
    if ((last_.isOnGameScreen() || now.isOnGameScreen()) && gain <= MOST_FOR_STARS + spentInLevel_) {
        return true;
    }
    return unpaidGrounds_ > 0 && unpaidGrounds_--;
}

bool GoldAudit::explainsLoss(const Glance& now) const
{
    return last_.isOnGameScreen() || !last_.windows.empty() || now.isOnGameScreen() || !now.windows.empty();
}

} // namespace drive
