#include "ormelin/display/loading/LoadingBackdrop.h"

#include "ormelin/util/StageUtil.h"
#include "platform/core/BackgroundWork.h"
#include "platform/core/Lifetime.h"
#include "platform/gpu/Pictures.h"
#include "platform/tween/Tween.h"
#include "platform/vector/Picture.h"

#include <algorithm>
#include <cmath>
#include <future>

namespace ormelin {

namespace {

constexpr double SCREEN_WIDTH = 480;
constexpr double SCREEN_HEIGHT = 640;
constexpr std::string_view FILE = "assets/scenery/bLoading.jpg";
// Seconds after a loading screen has gone: let go of in the frame that builds the screen after it, megabytes would
// lengthen it.
constexpr double FORGET_DELAY = 3;

struct Prepared {
    int width = 0;
    int height = 0;
    std::shared_future<LoadingBackdrop::Fitted> fitted;
    // Calls of prepare(), so that forgetSoon() can tell whether a loading screen has asked for it since.
    int asked = 0;
};

Prepared& prepared()
{
    static Prepared prepared;
    return prepared;
}

std::shared_ptr<const Bitmap> columns(const Bitmap& whole, int left, int width)
{
    auto part = std::make_shared<Bitmap>(width, whole.height());
    if (whole.hasPixels() && part->hasPixels()) {
        for (int y = 0; y < whole.height(); ++y) {
            const uint32_t* row = whole.pixels() + size_t(y) * whole.width() + left;
            std::copy(row, row + width, part->pixels() + size_t(y) * width);
        }
    }
    return part;
}

} // namespace

LoadingBackdrop::Fitted LoadingBackdrop::fit(std::shared_ptr<const Bitmap> painted, int stageWidth, int stageHeight)
{
    // A loading screen is as high as the stage and stands in its middle.
    const double shownScale = double(stageHeight) / SCREEN_HEIGHT;
    const double pixelsPerUnit = fitPictureToScreen(painted, PIXELS_PER_UNIT, shownScale);
    const double halfShown = stageWidth / shownScale / 2;
    const double first = std::max(SCREEN_WIDTH / 2 - halfShown, AREA.x);
    const double last = std::min(SCREEN_WIDTH / 2 + halfShown, AREA.right());

    const int left = std::clamp(int(std::floor((first - AREA.x) * pixelsPerUnit)), 0, painted->width() - 1);
    const int right = std::clamp(int(std::ceil((last - AREA.x) * pixelsPerUnit)), left + 1, painted->width());
    return {columns(*painted, left, right - left), AREA.x + left / pixelsPerUnit, pixelsPerUnit};
}

void LoadingBackdrop::prepare()
{
    Prepared& state = prepared();
    ++state.asked;
    const int width = StageUtil::STAGE_WIDTH;
    const int height = StageUtil::STAGE_HEIGHT;
    if (state.fitted.valid() && state.width == width && state.height == height) {
        return;
    }
    auto decode = [width, height] { return fit(loadPicture(FILE), std::max(width, 1), std::max(height, 1)); };
    state.width = width;
    state.height = height;
    // Without pixels there is only a header to read, and no thread is needed.
    if (!Bitmap::drawsPixels()) {
        state.fitted = std::async(std::launch::deferred, decode).share();
        return;
    }
    state.fitted = BackgroundWork::async(decode).share();
}

void LoadingBackdrop::forgetSoon()
{
    // Without pixels there is nothing to let go of.
    if (!Bitmap::drawsPixels()) {
        return;
    }
    delayedCall(FORGET_DELAY, {programOwner(), [asked = prepared().asked] {
                                   Prepared& state = prepared();
                                   // Its pages go back to the system with those of the looks drawn on it, once
                                   // the thread that frees them has freed the last.
                                   if (state.asked == asked && isReady()) {
                                       state.fitted = {};
                                   }
                               }});
}

bool LoadingBackdrop::isReady()
{
    const Prepared& state = prepared();
    return state.fitted.valid() && state.width == StageUtil::STAGE_WIDTH && state.height == StageUtil::STAGE_HEIGHT &&
           state.fitted.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void LoadingBackdrop::showIn(vec::Clip& holder)
{
    prepare();
    const Fitted& fitted = prepared().fitted.get();
    const auto picture = vec::Picture::create(fitted.picture);
    picture->setScale(1 / fitted.pixelsPerUnit);
    picture->setX(fitted.x);
    holder.addChildAt(picture, 0);
}

} // namespace ormelin
