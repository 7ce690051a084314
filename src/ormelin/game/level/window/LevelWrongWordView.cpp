#include "ormelin/game/level/window/LevelWrongWordView.h"

#include "ormelin/display/Dimmer.h"
#include "ormelin/game/level/rules/LevelWordUtil.h"
#include "ormelin/game/level/rules/LevelWrongWordType.h"
#include "ormelin/language/LanguageData.h"
#include "ormelin/language/LanguageKey.h"
#include "ormelin/map/MobileMapScreen.h"
#include "ormelin/mobile/DeviceNetController.h"
#include "ormelin/net/GameRequestController.h"
#include "ormelin/util/DestroyUtil.h"
#include "ormelin/util/StageUtil.h"
#include "platform/tween/Tween.h"
#include "platform/vector/Clip.h"
#include "platform/vector/TextField.h"
#include "velloqengine/utils/GraphicsUtil.h"

namespace ormelin {

namespace {

constexpr double LONE_BUTTON_X = 140;
constexpr double FADE_SECONDS = 0.4;

constexpr std::pair<std::string_view, std::string_view> REASONS[] = {
    {LevelWrongWordType::FIRST, LanguageKey::FIRST_WORD_GOLDEN_MARK},
    {LevelWrongWordType::SIZE, LanguageKey::CREATE_WORDS_LEAST_TWO_LETTERS},
    {LevelWrongWordType::COMBINE, LanguageKey::WORDS_MUST_CROSS},
    {LevelWrongWordType::MULTIPLE, LanguageKey::ONE_WORD_AT_TIME},
    {LevelWrongWordType::WORD, LanguageKey::WORD_DOESNT_EXIST_MISSPELLED},
    {LevelWrongWordType::REPEATED, LanguageKey::CANT_PLAY_WORD_TWICE},
};

} // namespace

void LevelWrongWordView::create(std::string_view type, std::string_view word)
{
    if (!std::exchange(isOpened, true)) {
        const auto window = std::make_shared<LevelWrongWordView>();
        current_ = window;
        window->open(type, word);
    }
}

void LevelWrongWordView::dismiss()
{
    if (const auto window = current_.lock()) {
        window->destroy();
    }
}

std::string LevelWrongWordView::describe(std::string_view type, std::string_view word)
{
    for (const auto& [reason, key] : REASONS) {
        if (reason == type) {
            const std::string_view named = type == LevelWrongWordType::REPEATED ? LevelWordUtil::repeatedWord : word;
            return text::replaceFirst(LanguageData::localize(key), "[word]", text::escapeHtml(named));
        }
    }
    return "";
}

void LevelWrongWordView::drawAhead()
{
    const auto art = createArt(LevelWrongWordType::SIZE, "");
    presentAhead(art);
}

bool LevelWrongWordView::offersToSend(std::string_view type)
{
    return type == LevelWrongWordType::WORD && DeviceNetController::hasInternet();
}

ClipPtr LevelWrongWordView::createArt(std::string_view type, std::string_view word)
{
    const bool offersSend = offersToSend(type);
    auto art = vec::Clip::create("mcWrongWord");
    art->text("$description")->setHtmlText(describe(type, word));
    art->text("$hint")->setText(LanguageData::localize(offersSend ? LanguageKey::GET_LETTERS_BACK_CLICK_2
                                                                  : LanguageKey::GET_LETTERS_BACK_CLICK));
    art->clip("$send")->text("$text")->setText(LanguageData::localize(LanguageKey::SEND_WORD));
    art->clip("$send")->setVisible(offersSend);
    return art;
}

void LevelWrongWordView::open(std::string_view type, std::string_view word)
{
    dimmer_ =
        GraphicsUtil::getRectangle(0x000000, Dimmer::USUAL_DARKNESS, StageUtil::STAGE_WIDTH, StageUtil::STAGE_HEIGHT);
    StageUtil::STAGE->addChild(dimmer_);
    Tween::from(this, dimmer_, FADE_SECONDS).alpha(0).ease(ease::quintOut);
    MobileMapScreen::disable();

    const bool offersSend = offersToSend(type);
    const auto art = createArt(type, word);
    present(art, "LevelWrongWordView");

    if (offersSend) {
        const auto send = [this, word = std::string(word)] {
            GameRequestController::getInstance().saveSuggestedWord(word, {this, [this](const Value&) { hide(); }},
                                                                   true);
        };
        addButton("$send", {this, send});
    } else {
        art->clip("$ok")->setX(LONE_BUTTON_X);
    }
    addButton("$ok", {this, &LevelWrongWordView::hide});
}

void LevelWrongWordView::hide()
{
    if (std::exchange(isClosing_, true)) {
        return;
    }
    MobileMapScreen::enable();
    releaseButtons();
    Tween::to(this, dimmer_, FADE_SECONDS).alpha(0).ease(ease::quintOut);
    Tween::to(this, content, FADE_SECONDS)
        .alpha(0)
        .ease(ease::quintOut)
        .onComplete({this, &LevelWrongWordView::destroy});
}

void LevelWrongWordView::destroy()
{
    isOpened = false;
    DestroyUtil::remove(dimmer_);
    remove();
}

} // namespace ormelin
