/*
 * Builds the start-up loading screen, keeps it hidden while its art is still being drawn ahead,
 * and moves its progress bar. create() adds the clip, then either reveals it at once or polls the
 * flag that drawAhead() left in aheadDrawn(). Both reveal() and onRemoved() take the callback out
 * of shown_ before calling it, so whichever comes first calls it and the other finds it empty.
 */
#include "ormelin/display/loading/PreloaderView.h"

#include "ormelin/data/Screen.h"
#include "ormelin/display/loading/LoadingBackdrop.h"
#include "ormelin/language/LanguageData.h"
#include "ormelin/media/SoundController.h"
#include "platform/tween/Tween.h"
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
    // Any language but "pt" and "es" gets frame 2.
    return language == "pt" ? 1 : language == "es" ? 3 : 2;
}

void placeBar(vec::Clip& content, double filled)
{
    const auto bar = content.clip("$loader")->clip("$bar");
    // The bar slides in from the left: with 1 of 3 filled it stands two thirds of its width short
    // of FULL_BAR_X. Beyond 3, min() holds it at the full position.
    bar->setX(FULL_BAR_X - bar->width() * (1 - std::min(filled / TOTAL, 1.0)));
}

void dress(vec::Clip& content, std::string_view language)
{
    content.clip("$logo")->gotoAndStop(frameOfLanguage(language));
    placeBar(content, 0);
}

// Null while none has begun since the last loading screen was made.
std::shared_ptr<const std::atomic<bool>>& aheadDrawn()
{
    static std::shared_ptr<const std::atomic<bool>> isDone;
    return isDone;
}

} // namespace

std::shared_ptr<PreloaderView> PreloaderView::create(vec::Container& parent, Callback<> shown)
{
    auto view = std::make_shared<PreloaderView>();
    view->show(CLIP, NAME, parent);
    dress(*view->content, LanguageData::LANGUAGE);
    view->shown_ = std::move(shown);
    // Begins a drawing only if none is under way. If the backdrop is not decoded yet, the flag
    // stays null and the view is revealed at once below.
    drawAhead(LanguageData::LANGUAGE);
    // Taken, so that the next start of the game draws its own.
    if (const auto isDone = std::exchange(aheadDrawn(), nullptr); isDone && !isDone->load()) {
        view->content->setVisible(false);
        callWhen([isDone] { return isDone->load(); }, {view.get(), &PreloaderView::reveal}, 0);
    } else {
        view->reveal();
    }
    return view;
}

void PreloaderView::drawAhead(std::string_view language)
{
    // make() would wait for the backdrop's decoding, so its readiness is asked first.
    if (!aheadDrawn() && LoadingBackdrop::isReady()) {
        const auto art = LoadingOverlay::make(CLIP, NAME);
        dress(*art, language);
        aheadDrawn() = vec::Stage::instance()->drawAhead(art);
    }
}

void PreloaderView::reveal()
{
    content->setVisible(true);
    if (const Callback<> shown = std::exchange(shown_, {})) {
        shown();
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
    LoadingBackdrop::forgetSoon();
    if (const Callback<> shown = std::exchange(shown_, {})) {
        shown();
    }
    if (ScreenManager::getInstance().getCurrentScreenId() == Screen::MAP) {
        SoundController::getInstance().playMainmenu();
    }
}

} // namespace ormelin
