#include "ormelin/transaction/TransactionWarning.h"

#include "ormelin/data/LevelData.h"
#include "ormelin/data/user/UserDataController.h"
#include "ormelin/game/level/LevelController.h"
#include "ormelin/game/level/detail/MobileLevelDetailView.h"
#include "ormelin/language/LanguageGenderUtil.h"
#include "ormelin/language/LanguageKey.h"
#include "ormelin/store/StoreController.h"
#include "ormelin/ui/UserInterfaceController.h"
#include "ormelin/util/DestroyUtil.h"
#include "ormelin/util/StageUtil.h"
#include "platform/tween/Tween.h"
#include "platform/vector/Clip.h"

namespace ormelin {

namespace {

constexpr double FADE_SECONDS = 1;

// How much of the banner is tucked over the top bar.
constexpr double OVERLAP = 0.1;

ClipPtr banner;

// The level window that asked for the gold, or whose boosters did, gives way to the store while the banner shows.
void showLevelDetail(bool isVisible)
{
    if (const auto& detail = LevelController::getInstance().detail) {
        detail->changeVisible(isVisible);
    }
}

std::string actionText(std::string_view action, const std::string& label)
{
    const std::string toUse = LanguageData::localize(LanguageKey::GOLD_WARNING_CONTINUE);
    if (action == "power" && (LanguageData::LANGUAGE == "pt" || LanguageData::LANGUAGE == "es")) {
        const auto article =
            LanguageGenderUtil::isMale(label) ? LanguageKey::ARTICLE_MALE : LanguageKey::ARTICLE_FEMALE;
        return fmt::format("{} {} {}", text::split(toUse, " ").front(), LanguageData::localize(article), label);
    }
    if (action == "power" || action == "continue") {
        return toUse + label;
    }
    if (action == "friends") {
        return LanguageData::localize(LanguageKey::GOLD_WARNING_FRIENDS);
    }
    return action == "hearts" ? LanguageData::localize(LanguageKey::GOLD_WARNING_HEARTS) : "";
}

} // namespace

void TransactionWarning::addGoldWarning(int cost, std::string_view action, std::string_view label)
{
    // Only the store's closing takes the banner down, so one that comes after it would stay for good.
    const int missing = cost - UserDataController::profile().coins();
    if (banner || missing < 0 || !StoreController::getInstance().isGoldOpen) {
        return;
    }
    showLevelDetail(false);
    UserInterfaceController::getInstance().show();

    std::string message = LanguageData::localize(LanguageKey::GOLD_WARNING_TEXT);
    message = text::replaceFirst(message, "[number]", std::to_string(missing));
    message = text::replaceFirst(message, "[action]", actionText(action, text::toUpper(label)));
    message = text::replaceFirst(text::replaceFirst(message, "<br>", " "), "<br>", " ");

    banner = vec::Clip::create("mcMobileGoldWarning");
    banner->text("$text")->setText(message);
    banner->setScale(LevelData::SCALE);
    banner->setTouchable(false);
    StageUtil::centerX(*banner);
    banner->setY(UserInterfaceController::getInstance().barHeight() - banner->height() * OVERLAP);
    StageUtil::STAGE->addChild(banner);
    Tween::from(banner.get(), banner, FADE_SECONDS).alpha(0).ease(ease::quintOut);
}

void TransactionWarning::destroyGoldWarning()
{
    if (banner) {
        showLevelDetail(true);
        DestroyUtil::remove(banner);
    }
}

void TransactionWarning::refreshIndex()
{
    if (banner) {
        banner->bringToFront();
    }
}

} // namespace ormelin
