/*
 * Describes the packs sold for money, decides which richer pack a day brings, and counts down to
 * midnight. The choice lives in static fields shared by the whole program: choosePack() writes the
 * day count and both flags, currentPack() reads the flags, and packOf() reads the day count
 * through getGoldAmount(). So choosePack() has to run first for a richer pack to match the days.
 * Prices are looked up while a Pack is built, and the Pack keeps them as text.
 */
#include "ormelin/store/pack/PackUtil.h"

#include "ormelin/game/power/PowerNames.h"
#include "ormelin/language/LanguageKey.h"
#include "ormelin/store/StoreCurrencyUtil.h"
#include "ormelin/transaction/Transaction.h"
#include "ormelin/transaction/TransactionOptionsModel.h"
#include "ormelin/util/TimeUtil.h"
#include "platform/tween/Tween.h"

namespace ormelin {

namespace {

constexpr int STARTER_GOLD = 660;

// What the catalogue asks for the pack, which is what the player pays.
std::string priceOf(std::string_view kind)
{
    return StoreCurrencyUtil::format(TransactionOptionsModel::getProduct(kind));
}

// Calls itself again a second later through the owner's callback. Started at 3 it shows 3, 2 and
// 1, and onOver runs in the same call that shows 1, so 0 is not shown.
void tick(const Owner* owner, int seconds, const std::function<void(const std::string&)>& showTime,
          const std::function<void()>& onOver)
{
    showTime(TimeUtil::getTimeBySeconds(seconds));
    if (seconds <= 1) {
        onOver();
    } else {
        delayedCall(1, {owner, [=] { tick(owner, seconds - 1, showTime, onOver); }});
    }
}

} // namespace

bool Pack::isStarterPack() const
{
    return kind == Transaction::STARTER_PACK;
}

Pack PackUtil::currentPack()
{
    // The champions flag is tested first and would win if both were set, though choosePack() sets
    // at most one.
    return packOf(isChampionsPack ? Transaction::CHAMPIONS_PACK
                  : isSuperPack   ? Transaction::SUPER_PACK
                                  : Transaction::STARTER_PACK);
}

Pack PackUtil::packOf(std::string_view kind)
{
    const auto formerPrice = StoreCurrencyUtil::getOfferPrice;
    if (kind == Transaction::CHAMPIONS_PACK) {
        return {
            Transaction::CHAMPIONS_PACK,          "mcChampionsPackButton",
            LanguageKey::CHAMPIONS_PACK_LOWER,    "champions_pack",
            getGoldAmount(GOLD_FROM_STORE[1]),    {{PowerNames::TRICK, 2}, {PowerNames::BAG, 3}, {PowerNames::SWAP, 2}},
            priceOf(Transaction::CHAMPIONS_PACK), formerPrice(29.99, 19.99)};
    }
    if (kind == Transaction::SUPER_PACK) {
        return {
            Transaction::SUPER_PACK,           "mcSuperPackButton",
            LanguageKey::SUPER_PACK_LOWER,     "super_pack",
            getGoldAmount(GOLD_FROM_STORE[0]), {{PowerNames::TRICK, 1}, {PowerNames::BAG, 3}, {PowerNames::SWAP, 2}},
            priceOf(Transaction::SUPER_PACK),  formerPrice(19.99, 9.99)};
    }
    return starterPack();
}

Pack PackUtil::starterPack()
{
    // This gold is fixed: unlike that of the richer packs it does not pass through
    // getGoldAmount().
    return {Transaction::STARTER_PACK,
            "mcStarterPackButton",
            LanguageKey::STARTER_PACK_LOWER,
            "starter pack",
            STARTER_GOLD,
            {{PowerNames::TRICK, 1}, {PowerNames::BAG, 2}},
            priceOf(Transaction::STARTER_PACK),
            StoreCurrencyUtil::getOfferPrice(9.99, 4.99)};
}

bool PackUtil::choosePack(double hoursSincePurchase)
{
    daysWithoutSpend = toInt(hoursSincePurchase / 24);
    // Day 0 is shut out by hand because 0 % 3 is 0 too. 72 hours make day 3 and the champions
    // pack, 144 hours make day 6 and the super pack, and day 4 clears both flags.
    const bool isPackDay = daysWithoutSpend > 0 && daysWithoutSpend % 3 == 0;
    isSuperPack = isPackDay && daysWithoutSpend % 6 == 0;
    isChampionsPack = isPackDay && !isSuperPack;
    return isPackDay;
}

int PackUtil::getGoldAmount(int gold)
{
    constexpr int week = 7;
    constexpr int mostSteps = 7;
    // Raises compound, with fractions dropped, after more than 7, 14, 28 and so on up to 448 days.
    // On day 15, 6480 becomes 7128, then 7840, and stops since 15 is not over 28.
    for (int step = 0; step < mostSteps && daysWithoutSpend > week << step; ++step) {
        gold += gold / 10;
    }
    return gold;
}

int PackUtil::getRemainingTime()
{
    const Date now = Date::now();
    // Runs from 86400 at 00:00:00 down to 1 at 23:59:59, so a countdown does not start at zero.
    return 86'400 - (3600 * now.hours() + 60 * now.minutes() + now.seconds());
}

void PackUtil::countDown(const Owner* owner, const std::function<void(const std::string&)>& showTime,
                         const std::function<void()>& onOver)
{
    tick(owner, getRemainingTime(), showTime, onOver);
}

} // namespace ormelin
