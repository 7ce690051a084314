#include "ormelin/display/loading/PreloaderView.h"

#include "ormelin/data/Screen.h"
#include "ormelin/display/loading/LoadingBackdrop.h"
#include "ormelin/language/LanguageData.h"
#include "ormelin/media/SoundController.h"
#include "platform/vector/Clip.h"
#include "platform/vector/Stage.h"
#include "velloqengine/core/ScreenManager.h"

namespace ormelin {

namespace {

constexpr int TOTAL = 3;
constexpr double FULL_BAR_X = 36.55;

constexpr std::string_view CLIP = "mcPreloader";
constexpr std::string_view NAME = "PreloaderView";

int frameOfLanguage(std::string_view language)
{
    return language == "pt" ? 1 : language == "es" ? 3 : 2;
}

void placeBar(vec::Clip& content, double filled)
{
    const auto bar = content.clip("$loader")->clip("$bar");
    bar->setX(FULL_BAR_X - bar->width() * (1 - std::min(filled / TOTAL, 1.0)));
}

void dress(vec::Clip& content, std::string_view language)
{
    content.clip("$logo")->gotoAndStop(frameOfLanguage(language));
    placeBar(content, 0);
}

} // namespace

std::shared_ptr<PreloaderView> PreloaderView::create(vec::Container& parent)
{
    auto view = std::make_shared<PreloaderView>();
    view->show(CLIP, NAME, parent);
    dress(*view->content, LanguageData::LANGUAGE);
    return view;
}

void PreloaderView::drawAhead(std::string_view language)
{
    if (LoadingBackdrop::isReady()) {
        const auto art = LoadingOverlay::make(CLIP, NAME);
        dress(*art, language);
        vec::Stage::instance()->drawAhead(art);
    }
}

void PreloaderView::updateBar(double amount)
{
    if (content) {
        current_ += amount;
        placeBar(*content, current_);
    }
}

void PreloaderView::onRemoved()
{
    if (ScreenManager::getInstance().getCurrentScreenId() == Screen::MAP) {
        SoundController::getInstance().playMainmenu();
    }
}

} // namespace ormelin
