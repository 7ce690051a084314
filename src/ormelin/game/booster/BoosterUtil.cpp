/*
 * Takes gold for boosters and announces a shortage, for the slots and for the check before play
 * alike. Neither function checks the balance; callers do so first.
 */
#include "ormelin/game/booster/BoosterUtil.h"

#include "ormelin/data/user/UserDataController.h"
#include "ormelin/game/level/LevelController.h"
#include "ormelin/game/level/LevelModel.h"
#include "ormelin/language/LanguageData.h"
#include "ormelin/language/LanguageKey.h"
#include "ormelin/transaction/TransactionWarning.h"
#include "platform/tween/Tween.h"

namespace ormelin {

namespace {

constexpr double BANNER_DELAY = 0.1;

} // namespace

void BoosterUtil::charge(int gold, std::string_view label)
{
    // Without a current level the charge is logged under level 0. A gold of 450 is passed on as
    // -450.
    const auto& level = LevelController::getInstance().currLevelModel;
    UserDataController::getInstance().changeCoinsAmount(-gold, true, true, "Booster_" + std::string(label),
                                                        level ? level->number : 0);
}

void BoosterUtil::warnOfMissingGold(int cost)
{
    const std::string word = LanguageData::localize(LanguageKey::BOOSTER_WORD);
    const std::string article = LanguageData::localize(LanguageKey::ARTICLE_BOOSTER_WORD);
    // Captured by value, because the banner runs after this function has returned. The program
    // owns the delay, so closing the window does not cancel it.
    const auto showBanner = [cost, word, article] { TransactionWarning::addGoldWarning(cost, "power", word, article); };
    delayedCall(BANNER_DELAY, {programOwner(), showBanner});
}

} // namespace ormelin
