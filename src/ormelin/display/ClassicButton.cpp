/*
 * Turns pointer events on a clip into a press animation and a single click. A press shrinks the
 * clip and starts listening on the stage, so that a release outside the clip is noticed too. The
 * release springs the clip back and queues a tap test, which clicks only if the clip's own click
 * event has not done so. Listeners on the clip, the back key and the queued test hang on one
 * scope, input_, while the stage listener is removed by hand.
 */
#include "ormelin/display/ClassicButton.h"

#include "ormelin/media/SoundController.h"
#include "ormelin/mobile/MobileButtonEvent.h"
#include "platform/tween/Tween.h"
#include "platform/vector/Stage.h"
#include "velloqengine/events/EventBroadcaster.h"

namespace ormelin {

namespace {

constexpr std::string_view OVER_LAYER = "$over";
constexpr std::string_view DOWN_LAYER = "$down";
constexpr double PRESSED_SCALE = 0.9;
constexpr double SPRING_SECONDS = 0.5;

} // namespace

ClassicButton::ClassicButton(ContainerPtr clip, Callback<> onClick, Callback<> onOver, bool useBack, Callback<> onPress)
    : content(std::move(clip)), onClick_(std::move(onClick)), onOver_(std::move(onOver)), onPress_(std::move(onPress)),
      useBack_(useBack), rest_{content->x(), content->y(), content->width(), content->height()},
      restScale_(content->scaleX()), restParent_(content->parent())
{
    // These children must not take the touches meant for the clip.
    for (const std::string_view name : {OVER_LAYER, DOWN_LAYER, std::string_view("$text")}) {
        if (const auto child = content->findChild(name)) {
            child->setTouchable(false);
        }
    }
    showLayer(OVER_LAYER, false);
    showLayer(DOWN_LAYER, false);
    ClassicButton::addEvents();
}

void ClassicButton::addEvents()
{
    if (!content) {
        return;
    }
    // Dropping the old listeners first keeps a repeated call from making each click count twice.
    input_.dropCallbacks();
    content->setButton(true);
    content->clicked.add({&input_, [this] { click(); }});
    content->pointerOver.add({&input_, [this] { onOver(); }});
    content->pointerOut.add({&input_, [this] { onOut(); }});
    content->pointerDown.add({&input_, [this] { onPress(); }});
    if (useBack_) {
        EventBroadcaster::addEventListener(MobileButtonEvent::BACK, {&input_, [this] { click(); }});
    }
}

void ClassicButton::removeEvents()
{
    input_.dropCallbacks();
    // This listener belongs to the button itself and not to input_, so clearing the scope does not
    // reach it.
    vec::Stage::instance()->pointerUp.remove({this, &ClassicButton::onRelease});
    if (content) {
        content->setButton(false);
    }
}

void ClassicButton::destroy()
{
    removeEvents();
    dropCallbacks();
    Tween::killTweensOf(content);
    content = nullptr;
}

void ClassicButton::onPress()
{
    onPress_();
    // The callback may have destroyed the button, which leaves content null.
    if (!content) {
        return;
    }
    showLayer(OVER_LAYER, false);
    showLayer(DOWN_LAYER, true);
    vec::Stage::instance()->pointerUp.add({this, &ClassicButton::onRelease});
    followParent();

    Tween::killTweensOf(content);
    // Half of the lost size goes to each side, which keeps the clip centred. At x 100 and width
    // 200 the inset is 0.05, so the clip moves to 110 and is 180 wide.
    const double inset = (1 - PRESSED_SCALE) / 2;
    content->setScale(PRESSED_SCALE * restScale_);
    content->setPosition(rest_.x + rest_.width * inset, rest_.y + rest_.height * inset);
    hasClicked_ = false;
}

void ClassicButton::onRelease(const vec::PointerEvent& event)
{
    showLayer(DOWN_LAYER, false);
    vec::Stage::instance()->pointerUp.remove({this, &ClassicButton::onRelease});
    followParent();
    // Postponed so that the clip's own click can set hasClicked_ first; otherwise one tap could
    // click twice.
    delayedCall(0, {&input_, [this, point = event.stagePosition] { testTap(point); }});
    Tween::to(this, content, SPRING_SECONDS).position({rest_.x, rest_.y}).scale(restScale_).ease(ease::elasticOut());
}

void ClassicButton::onOver()
{
    if (useOver) {
        showLayer(OVER_LAYER, true);
        onOver_();
    }
}

void ClassicButton::onOut()
{
    if (useOver) {
        showLayer(OVER_LAYER, false);
    }
}

void ClassicButton::click()
{
    hasClicked_ = true;
    onClick_();
    SoundController::getInstance().playSoundFX("sClick");
}

void ClassicButton::testTap(Point releasePoint)
{
    if (!content->isOnStage()) {
        return;
    }
    // Tested against the resting bounds, not the shrunk ones. With a clip resting from 100 to 300
    // and pressed to start at 110, a release at 104 still clicks.
    if (!hasClicked_ && rest_.contains(content->parent()->globalToLocal(releasePoint))) {
        click();
    }
    hasClicked_ = false;
}

void ClassicButton::followParent()
{
    // The exchange yields the old parent while storing the new one. Coordinates are relative to
    // the parent, so after a move to another one the resting position is read again; the size is
    // kept.
    if (std::exchange(restParent_, content->parent()) != content->parent()) {
        rest_.x = content->x();
        rest_.y = content->y();
    }
}

void ClassicButton::showLayer(std::string_view name, bool isShown)
{
    if (const auto layer = content->findChild(name)) {
        layer->setVisible(isShown);
    }
}

} // namespace ormelin
