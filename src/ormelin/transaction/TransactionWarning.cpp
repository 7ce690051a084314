#include "ormelin/transaction/TransactionWarning.h"

#include "ormelin/data/LevelData.h"
#include "ormelin/data/user/UserDataController.h"
#include "ormelin/game/level/LevelController.h"
#include "ormelin/game/level/detail/MobileLevelDetailView.h"
#include "ormelin/language/LanguageData.h"
#include "ormelin/language/LanguageKey.h"
#include "ormelin/store/StoreController.h"
#include "ormelin/ui/UserInterfaceController.h"
#include "ormelin/util/DestroyUtil.h"
#include "ormelin/util/StageUtil.h"
#include "platform/tween/Tween.h"
#include "platform/vector/Clip.h"
#include "platform/vector/TextField.h"

#include <cmath>

namespace ormelin {

namespace {

constexpr double FADE_SECONDS = 1;

// Between the banner and the store's window below it, in design units.
constexpr double GAP = 6;

// Lets a narrowed field still hold what was measured for it.
constexpr double SLACK = 1;

// How far the text may shrink so that its lines still break between phrases.
constexpr double SMALLEST_SHARE = 0.8;

ClipPtr banner;

// The level window that asked for the gold, or whose boosters did, gives way to the store while the banner shows.
void showLevelDetail(bool isVisible)
{
    if (const auto& detail = LevelController::getInstance().detail) {
        detail->changeVisible(isVisible);
    }
}

double widthOf(const vec::TextField& field, std::string_view text)
{
    const auto probe = vec::TextField::create(0, 0, field.format());
    probe->setAutoSize(vec::Align::left);
    probe->setText(text);
    return probe->textWidth();
}

// A text too long for one line breaks where one of its phrases ends: the field is narrowed about its middle to the
// first line, or the text made a little smaller when that line is too long for the field. Lines fill up greedily, so
// only an end with no longer text after it can hold the break; of those, the one that gives the most even lines is
// taken. Without such an end the field wraps and shrinks as usual.
void breakAtPhrase(vec::TextField& field, std::string_view text, const std::vector<size_t>& phraseEnds)
{
    const double room = field.localBounds().width;
    if (widthOf(field, text) <= room) {
        return;
    }
    double first = std::numeric_limits<double>::infinity();
    for (const size_t end : phraseEnds) {
        if (const double before = widthOf(field, text.substr(0, end)); before >= widthOf(field, text.substr(end + 1))) {
            first = std::min(first, before);
        }
    }
    const double width = first + SLACK;
    if (width <= room) {
        field.setBoxWidth(width);
        field.setX(field.x() + (room - width) / 2);
    } else if (room / width >= SMALLEST_SHARE) {
        field.setFontSize(field.format().size * room / width);
    }
}

// An elided article ("l’") is written against its noun.
std::string withArticle(std::string_view article, std::string_view name)
{
    if (article.empty()) {
        return std::string(name);
    }
    const bool isElided = article.ends_with("’") || article.ends_with('\'');
    return fmt::format("{}{}{}", article, isElided ? "" : " ", name);
}

std::string actionText(std::string_view action, const std::string& label, std::string_view article)
{
    const std::string toGet = LanguageData::localize(LanguageKey::GOLD_WARNING_CONTINUE);
    if (action == "power") {
        return toGet + withArticle(article, label);
    }
    if (action == "continue") {
        return toGet + label;
    }
    if (action == "friends") {
        return LanguageData::localize(LanguageKey::GOLD_WARNING_FRIENDS);
    }
    return action == "hearts" ? LanguageData::localize(LanguageKey::GOLD_WARNING_HEARTS) : "";
}

} // namespace

void TransactionWarning::addGoldWarning(int cost, std::string_view action, std::string_view label,
                                        std::string_view article)
{
    // Only the store's closing takes the banner down, so one that comes after it would stay for good.
    const int missing = cost - UserDataController::profile().coins();
    if (banner || missing < 0 || !StoreController::getInstance().isGoldOpen) {
        return;
    }
    showLevelDetail(false);
    UserInterfaceController::getInstance().show();

    std::string message = getMessage(missing, action, label, article);
    // The first two breaks become blanks, where the phrases of the message end.
    std::vector<size_t> phraseEnds;
    for (size_t at = 0; phraseEnds.size() < 2 && (at = message.find("<br>", at)) != std::string::npos;) {
        phraseEnds.push_back(at);
        message = text::replaceFirst(message, "<br>", " ");
    }

    banner = vec::Clip::create("mcMobileGoldWarning");
    banner->setName(NAME);
    const auto field = banner->text("$text");
    field->setText(message);
    breakAtPhrase(*field, message, phraseEnds);
    banner->setScale(LevelData::SCALE);
    banner->setTouchable(false);
    StageUtil::centerX(*banner);
    banner->setY(UserInterfaceController::getInstance().barHeight());
    StageUtil::STAGE->addChild(banner);
    StoreController::getInstance().keepBelow(bottom());
    Tween::from(banner.get(), banner, FADE_SECONDS).alpha(0).ease(ease::quintOut);
}

std::string TransactionWarning::getMessage(int missing, std::string_view action, std::string_view label,
                                           std::string_view article)
{
    const std::string message =
        LanguageData::localize(missing == 1 ? LanguageKey::GOLD_WARNING_TEXT_ONE : LanguageKey::GOLD_WARNING_TEXT);
    const std::string counted = text::replaceFirst(message, "[number]", std::to_string(missing));
    return text::replaceFirst(counted, "[action]", actionText(action, text::toUpper(label), article));
}

void TransactionWarning::destroyGoldWarning()
{
    if (banner) {
        showLevelDetail(true);
        DestroyUtil::remove(banner);
    }
}

int TransactionWarning::bottom()
{
    return banner ? toInt(std::ceil(banner->y() + banner->height() + GAP * LevelData::SCALE)) : 0;
}

void TransactionWarning::refreshIndex()
{
    if (banner) {
        banner->bringToFront();
    }
}

} // namespace ormelin
