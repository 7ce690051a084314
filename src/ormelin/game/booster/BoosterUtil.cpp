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
constexpr std::string_view PLURAL_ENDING = "s:";

} // namespace

void BoosterUtil::charge(int gold, std::string_view label)
{
    const auto& level = LevelController::getInstance().currLevelModel;
    UserDataController::getInstance().changeCoinsAmount(-gold, true, true, "Booster_" + std::string(label),
                                                        level ? level->number : 0);
}

void BoosterUtil::warnOfMissingGold(int cost)
{
    const std::string word = getBoosterWord(LanguageData::localize(LanguageKey::BOOSTER_HELP));
    const auto showBanner = [cost, word] { TransactionWarning::addGoldWarning(cost, "power", word); };
    delayedCall(BANNER_DELAY, {programOwner(), showBanner});
}

std::string BoosterUtil::getBoosterWord(std::string_view caption)
{
    const size_t space = caption.find(' ');
    if (space == std::string_view::npos) {
        return "";
    }
    caption.remove_prefix(space + 1);
    std::string word(caption.substr(0, caption.find(' ')));
    if (const size_t ending = word.find(PLURAL_ENDING); ending != std::string::npos) {
        word.erase(ending, PLURAL_ENDING.size());
    }
    return word;
}

} // namespace ormelin
