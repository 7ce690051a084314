#include "ormelin/display/loading/GameLoaderView.h"

#include "ormelin/data/Screen.h"
#include "ormelin/display/loading/LoadingBackdrop.h"
#include "ormelin/pool/PoolController.h"
#include "platform/core/Bitmap.h"
#include "platform/core/Lifetime.h"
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
    // The backdrop that the looks lie on went with the last loading screen: it is decoded first, on another thread.
    if (!isDrawnAhead_ && !LoadingBackdrop::isReady() && Bitmap::drawsPixels()) {
        LoadingBackdrop::prepare();
        callWhen(&LoadingBackdrop::isReady,
                 {programOwner(),
                  [asked = asked_] {
                      if (asked_ == asked) {
                          drawLooks();
                      }
                  }},
                 0);
        return;
    }
    drawLooks();
}

void GameLoaderView::drawLooks()
{
    for (int look = 0; !isDrawnAhead_ && look < int(std::size(GLOW_COLORS)); ++look) {
        if (!LoadingOverlay::drawAhead(
                CLIP, &isDrawnAhead_, [look](vec::Clip& art) { dress(art, look); }, false)) {
            return;
        }
    }
    isDrawnAhead_ = true;
}

void GameLoaderView::onRemoved()
{
    isOn = false;
    --shown_;
    // One look showed. The next loading screen is a level's window, a level's result, the language list or a damaged
    // file's window away, which draw them again; unless one of them has asked for them meanwhile.
    delayedCall(FORGET_DELAY, {programOwner(), [asked = asked_] {
                                   if (shown_ == 0 && asked_ == asked) {
                                       vec::Stage::instance()->forgetKept(&isDrawnAhead_);
                                       isDrawnAhead_ = false;
                                   }
                               }});
    LoadingBackdrop::forgetSoon();
}

} // namespace ormelin
