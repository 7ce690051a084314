/*
 * Builds a window's art on the GPU layer, slides it in over a dimmer and takes both down again.
 * slideIn() starts the slide at once, or parks it in waitingSlide_ until onDrawn() finds the art
 * whole. hide() plays the way out and then calls destroy(), which ends the window's hold on
 * itself. From then on isClosing_ keeps late drawing, new taps and repeated hides from acting on
 * it.
 */
#include "ormelin/display/SlidingWindow.h"

#include "ormelin/display/Dimmer.h"
#include "ormelin/display/OpenWindows.h"
#include "ormelin/display/WindowAnimationUtil.h"
#include "ormelin/display/WindowFit.h"
#include "ormelin/gpu/GpuGlobal.h"
#include "ormelin/gpu/GpuObject.h"
#include "ormelin/util/DestroyUtil.h"
#include "ormelin/util/StageUtil.h"
#include "platform/core/Clock.h"
#include "platform/tween/Tween.h"

#include <cmath>

namespace ormelin {

void SlidingWindow::hide()
{
    if (std::exchange(isClosing_, true)) {
        return;
    }
    if (dimmer) {
        dimmer->fadeOut();
    }
    if (gpuObject) {
        gpuObject->removeEvents();
        const auto slide = sounds_ == Sounds::on ? WindowAnimationUtil::hide : WindowAnimationUtil::slideOut;
        slide(this, gpuObject->container, {});
    }
    // Not the slide's completion, which another tween of the container could take away.
    delayedCall(WindowAnimationUtil::HIDE_SECONDS, {this, [this] { destroy(); }});
}

void SlidingWindow::destroy()
{
    // Set here too, for a destroy() that no hide() came before: a later hide() then returns at
    // once.
    isClosing_ = true;
    isDestroyed_ = true;
    dropCallbacks();
    DestroyUtil::destroy(gpuObject);
    DestroyUtil::destroy(dimmer);
    OpenWindows::closed();
    // This comes last, since the object may end once it no longer holds itself.
    release();
}

void SlidingWindow::dim(const SpritePtr& layer, double darkness)
{
    keepAlive();
    // A second dim() replaces the sheet instead of laying another over it.
    DestroyUtil::destroy(dimmer);
    dimmer = Dimmer::create(layer, darkness);
    dimmer->fadeIn();
    OpenWindows::opened(dimmer->sheet);
}

void SlidingWindow::present(ContainerPtr clip, double scale, int offset, Callback<> onShown)
{
    build(std::move(clip), scale, offset);
    slideIn(std::move(onShown));
}

void SlidingWindow::build(ContainerPtr clip, double scale, int offset)
{
    keepAlive();
    buildStartMicros_ = Clock::micros();
    DestroyUtil::destroy(gpuObject);
    // A slide still waiting for the previous art goes with that art.
    waitingSlide_.reset();
    gpuObject = GpuObject::create(std::move(clip), scale, true, {this, &SlidingWindow::onDrawn});
    gpuObject->container->setName(name_);
    gpuObject->center(offset);
    // Taken in the container's own space, so keepBelow() can apply whatever matrix the window has
    // by then.
    frame_ = gpuObject->container->localBounds();
    WindowFit::place(*gpuObject->container);
    gpuObject->container->setVisible(gpuObject->isDrawn());
    GpuGlobal::FRONT->addChild(gpuObject->container);
    OpenWindows::opened(gpuObject->container);
}

// The time spent rasterising counts towards the next frame, and would otherwise swallow the start of the slide.
void SlidingWindow::slideIn(Callback<> onShown, Callback<> onUpdate)
{
    // A build of 120000 microseconds delays the slide by 0.12 seconds.
    const double buildSeconds = static_cast<double>(Clock::micros() - buildStartMicros_) / 1e6;
    if (gpuObject && !gpuObject->isDrawn()) {
        waitingSlide_ = [this, buildSeconds, onShown = std::move(onShown), onUpdate = std::move(onUpdate)] {
            startSlide(buildSeconds, onShown, onUpdate);
        };
        return;
    }
    startSlide(buildSeconds, std::move(onShown), std::move(onUpdate));
}

void SlidingWindow::startSlide(double delay, Callback<> onShown, Callback<> onUpdate)
{
    const auto slide = sounds_ == Sounds::on ? WindowAnimationUtil::show : WindowAnimationUtil::slideIn;
    slide(this, gpuObject->container, delay, std::move(onShown), std::move(onUpdate));
}

// A window that is closing before its art is whole never shows.
void SlidingWindow::onDrawn()
{
    // gpuObject is still null if this is called from within GpuObject::create(); build() then sets
    // the visibility itself.
    if (!gpuObject || isClosing_) {
        return;
    }
    gpuObject->container->setVisible(true);
    // Emptied before the call, so a parked slide starts only once.
    if (const auto slide = std::exchange(waitingSlide_, std::nullopt)) {
        (*slide)();
    }
}

void SlidingWindow::keepBelow(int top)
{
    if (!gpuObject || isClosing_) {
        return;
    }
    gpu::DisplayObject& window = *gpuObject->container;
    const Rect bounds = window.matrix().apply(frame_);
    if (bounds.y >= top) {
        return;
    }
    const double room = StageUtil::STAGE_HEIGHT - top;
    // Measured from x and not from the stage, because x may be changing in a slide.
    const double middle = bounds.center().x - window.x();
    // With a room of 500 and a height of 625 the factor is 0.8. A window that fits keeps its
    // scale.
    window.scaleBy(std::min(1.0, room / bounds.height));
    // The slide owns x, so the pivot keeps the middle of the window where it was.
    const Rect shrunk = window.matrix().apply(frame_);
    const double drift = shrunk.center().x - window.x() - middle;
    // The pivot is in unscaled units: a drift of 20 at a scale of 0.8 moves it by 25.
    window.setPivot(window.pivotX() + drift / window.scaleX(), window.pivotY());
    window.setY(std::round(window.y() - shrunk.y + top + (room - shrunk.height) / 2));
}

void SlidingWindow::onTap(std::string_view buttonName, Callback<> callback)
{
    if (gpuObject && !isClosing_) {
        gpuObject->addEventToButton(buttonName, std::move(callback));
    }
}

} // namespace ormelin
