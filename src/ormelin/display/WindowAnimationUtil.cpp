/*
 * Tweens a window's x between its resting place and a point left of the stage, with an elastic
 * swing. show() and hide() add a sound to slideIn() and slideOut() and do nothing for null,
 * whereas the slides themselves need a content.
 */
#include "ormelin/display/WindowAnimationUtil.h"

#include "ormelin/media/SoundController.h"
#include "platform/core/Node.h"
#include "platform/gpu/DisplayObject.h"
#include "platform/tween/Tween.h"
#include "platform/vector/DisplayObject.h"

namespace ormelin {

namespace {

constexpr double SWING_PERIOD = 1;
// Halfway through the 0.4 seconds of the way out.
constexpr double HIDE_SOUND_DELAY = 0.2;

void playLater(const Owner* owner, double delay, std::string_view sound)
{
    // Only a view of the sound's name is captured, so its text must outlive the delay, as a
    // literal does.
    delayedCall(delay, {owner, [sound] { SoundController::getInstance().playSoundFX(sound); }});
}

} // namespace

void WindowAnimationUtil::show(const Owner* owner, const std::shared_ptr<Node>& content, double delay,
                               Callback<> onComplete, Callback<> onUpdate)
{
    if (content) {
        slideIn(owner, content, delay, std::move(onComplete), std::move(onUpdate));
        // The sound takes the slide's own delay, so that both start together.
        playLater(owner, delay, "sWindowShow");
    }
}

void WindowAnimationUtil::hide(const Owner* owner, const std::shared_ptr<Node>& content, Callback<> onComplete)
{
    if (content) {
        slideOut(owner, content, std::move(onComplete));
        playLater(owner, HIDE_SOUND_DELAY, "sWindowHide");
    }
}

void WindowAnimationUtil::slideIn(const Owner* owner, const std::shared_ptr<Node>& content, double delay,
                                  Callback<> onComplete, Callback<> onUpdate)
{
    // Touches are off from this call on, through the delay as well as the slide.
    setTouchable(*content, false);
    // The completion does not keep the content alive through this pointer, and onComplete is
    // called even if the content has gone.
    const std::weak_ptr<Node> sliding = content;
    Tween::from(owner, content, SHOW_SECONDS)
        .x(-content->width())
        .delay(delay)
        .ease(ease::elasticOut(SWING_PERIOD))
        .onUpdate(std::move(onUpdate))
        .onComplete({owner, [sliding, onComplete = std::move(onComplete)] {
                         if (const auto content = sliding.lock()) {
                             setTouchable(*content, true);
                         }
                         onComplete();
                     }});
}

void WindowAnimationUtil::setTouchable(Node& content, bool isTouchable)
{
    // The two display trees have separate base classes, so the cast finds which one this is. A
    // node of neither is left as it is.
    if (auto* const gpuObject = dynamic_cast<gpu::DisplayObject*>(&content)) {
        gpuObject->setTouchable(isTouchable);
    } else if (auto* const vectorObject = dynamic_cast<vec::DisplayObject*>(&content)) {
        vectorObject->setTouchable(isTouchable);
    }
}

void WindowAnimationUtil::slideOut(const Owner* owner, const std::shared_ptr<Node>& content, Callback<> onComplete)
{
    // A slide-in that is still waiting for its start would take over, and the window would never be gone.
    Tween::killTweensOf(content);
    // The way out starts from wherever the content is now: one 600 wide goes to an x of -600, even
    // from the middle of its slide in.
    Tween::to(owner, content, HIDE_SECONDS)
        .x(-content->width())
        .ease(ease::elasticIn(SWING_PERIOD))
        .onComplete(std::move(onComplete));
}

} // namespace ormelin
