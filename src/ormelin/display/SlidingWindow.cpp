#include "ormelin/display/SlidingWindow.h"

#include "ormelin/display/Dimmer.h"
#include "ormelin/display/WindowAnimationUtil.h"
#include "ormelin/display/WindowFit.h"
#include "ormelin/gpu/GpuGlobal.h"
#include "ormelin/gpu/GpuObject.h"
#include "ormelin/util/DestroyUtil.h"
#include "platform/core/Clock.h"
#include "platform/tween/Tween.h"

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
    isClosing_ = true;
    isDestroyed_ = true;
    dropCallbacks();
    DestroyUtil::destroy(gpuObject);
    DestroyUtil::destroy(dimmer);
    release();
}

void SlidingWindow::dim(const SpritePtr& layer, double darkness)
{
    keepAlive();
    DestroyUtil::destroy(dimmer);
    dimmer = Dimmer::create(layer, darkness);
    dimmer->fadeIn();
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
    gpuObject = GpuObject::create(std::move(clip), scale);
    gpuObject->container->setName(name_);
    gpuObject->center(offset);
    WindowFit::place(*gpuObject->container);
    GpuGlobal::FRONT->addChild(gpuObject->container);
}

// The time spent rasterising counts towards the next frame, and would otherwise swallow the start of the slide.
void SlidingWindow::slideIn(Callback<> onShown, Callback<> onUpdate)
{
    const double buildSeconds = static_cast<double>(Clock::micros() - buildStartMicros_) / 1e6;
    const auto slide = sounds_ == Sounds::on ? WindowAnimationUtil::show : WindowAnimationUtil::slideIn;
    slide(this, gpuObject->container, buildSeconds, std::move(onShown), std::move(onUpdate));
}

void SlidingWindow::onTap(std::string_view buttonName, Callback<> callback)
{
    if (gpuObject && !isClosing_) {
        gpuObject->addEventToButton(buttonName, std::move(callback));
    }
}

} // namespace ormelin
