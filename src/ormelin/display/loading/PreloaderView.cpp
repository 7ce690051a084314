#include "ormelin/display/loading/PreloaderView.h"

#include "ormelin/data/Screen.h"
#include "ormelin/language/LanguageData.h"
#include "ormelin/media/SoundController.h"
#include "platform/vector/Clip.h"
#include "velloqengine/core/ScreenManager.h"

namespace ormelin {

namespace {

constexpr int TOTAL = 3;
constexpr double FULL_BAR_X = 36.55;

int frameOfLanguage()
{
    return LanguageData::LANGUAGE == "pt" ? 1 : LanguageData::LANGUAGE == "es" ? 3 : 2;
}

} // namespace

std::shared_ptr<PreloaderView> PreloaderView::create(vec::Container& parent)
{
    auto view = std::make_shared<PreloaderView>();
    view->show("mcPreloader", "PreloaderView", parent);
    view->content->clip("$logo")->gotoAndStop(frameOfLanguage());
    view->updateBar(0);
    return view;
}

void PreloaderView::updateBar(double amount)
{
    if (content) {
        current_ += amount;
        const auto bar = content->clip("$loader")->clip("$bar");
        bar->setX(FULL_BAR_X - bar->width() * (1 - std::min(current_ / TOTAL, 1.0)));
    }
}

void PreloaderView::onRemoved()
{
    if (ScreenManager::getInstance().getCurrentScreenId() == Screen::MAP) {
        SoundController::getInstance().playMainmenu();
    }
}

} // namespace ormelin
