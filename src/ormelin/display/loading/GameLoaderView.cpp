#include "ormelin/display/loading/GameLoaderView.h"

#include "ormelin/data/Screen.h"
#include "ormelin/display/loading/LoadingBackdrop.h"
#include "ormelin/pool/PoolController.h"
#include "platform/core/Frames.h"
#include "platform/core/Random.h"
#include "platform/tween/Tween.h"
#include "platform/vector/Clip.h"
#include "platform/vector/Stage.h"
#include "velloqengine/core/ScreenManager.h"

namespace ormelin {

namespace {

// One for each frame of the mascot: red, pink, blue, purple, green, amber.
constexpr Color GLOW_COLORS[] = {0xE62235, 0xFF3C82, 0x2EAFE7, 0x632E87, 0x6A9A00, 0xFBB542};
constexpr double GLOW_WIDTH = 3;
constexpr double POOL_CLEAN_DELAY = 0.1;
constexpr std::string_view CLIP = "mcGameLoader";
// Seconds after the ask before the looks are drawn, once the backdrop is decoded: the screens that ask are windows that
// slide in, and from which the loading screen comes after a touch once they are at rest. The decoding ends among the
// frames in which the window is first drawn, the heaviest of its opening, which laying the backdrop into the looks
// and beginning their drawing there lengthened by milliseconds; those of its slide have room for them.
constexpr double DRAW_DELAY = 0.3;
// Seconds after a loading screen has gone, once the screen that it covered has settled: let go of in the frame that
// builds that screen, megabytes would lengthen it.
constexpr double FORGET_DELAY = 3;

void dress(vec::Clip& art, int look)
{
    const auto label = art.text("$text");
    label->setOutline(vec::Outline{GLOW_COLORS[look], GLOW_WIDTH});
    label->setShadow(vec::Shadow{});
    art.clip("$mico")->gotoAndStop(1 + look);
}

} // namespace

std::shared_ptr<GameLoaderView> GameLoaderView::create(vec::Container& parent)
{
    if (ScreenManager::getInstance().getCurrentScreenId() == Screen::MAP) {
        isOn = true;
    }
    auto view = std::make_shared<GameLoaderView>();
    view->show(CLIP, "GameLoaderView", parent);
    ++shown_;

    const int look = Random::shared().below(std::size(GLOW_COLORS));
    dress(*view->content, look);

    delayedCall(POOL_CLEAN_DELAY, {&PoolController::getInstance(), &PoolController::clean});
    return view;
}

void GameLoaderView::drawAhead()
{
    ++asked_;
    if (isDrawnAhead_ || isDrawing_) {
        return;
    }
    LoadingBackdrop::prepare();
    isDrawing_ = true;
    // Made from their file now, with the touch that opens the screen that asks, as where the backdrop is held.
    auto looks = std::make_shared<std::vector<ClipPtr>>();
    for (size_t look = 0; look < std::size(GLOW_COLORS); ++look) {
        looks->push_back(LoadingOverlay::makeToDrawAhead(CLIP));
    }
    delayedCall(DRAW_DELAY,
                {programOwner(), [looks] {
                     callWhen(&LoadingBackdrop::isReady, {programOwner(), [looks] { drawLooks(*looks); }}, 0);
                 }});
}

void GameLoaderView::drawLooks(const std::vector<ClipPtr>& looks)
{
    bool isDrawn = true;
    for (size_t look = 0; isDrawn && look < looks.size(); ++look) {
        isDrawn = LoadingOverlay::drawAhead(looks[look], &isDrawnAhead_,
                                            [look](vec::Clip& art) { dress(art, static_cast<int>(look)); });
    }
    isDrawing_ = false;
    isDrawnAhead_ = isDrawn;
}

void GameLoaderView::onRemoved()
{
    isOn = false;
    --shown_;
    // One look showed. The next loading screen is a level's window, a level's result, the language list or a damaged
    // file's window away, which draw them again, and decode the backdrop again for them; unless one of them has asked
    // for them meanwhile.
    delayedCall(FORGET_DELAY, {programOwner(), [asked = asked_] {
                                   if (shown_ == 0 && asked_ == asked && !isDrawing_) {
                                       vec::Stage::instance()->forgetKept(&isDrawnAhead_);
                                       isDrawnAhead_ = false;
                                       LoadingBackdrop::forget();
                                   }
                               }});
}

} // namespace ormelin
