/*
 * Turns a vector child into a GPU button and manages its click. Taps and the back key both end in
 * clickCallback, which addEvent() sets and removeEvent() clears. A button made to be drawn later
 * starts with an empty texture of the right size, which draw() replaces.
 */
#include "ormelin/gpu/ButtonObject.h"

#include "ormelin/gpu/BitmapDataUtil.h"
#include "ormelin/gpu/TextureUtil.h"
#include "ormelin/media/SoundController.h"
#include "ormelin/mobile/MobileButtonEvent.h"
#include "platform/core/Bitmap.h"
#include "platform/gpu/Button.h"
#include "platform/gpu/Texture.h"
#include "platform/tween/Tween.h"
#include "platform/vector/DisplayObject.h"
#include "velloqengine/events/EventBroadcaster.h"

namespace ormelin {

namespace {

// Keeps the press that opened a window from closing it again.
constexpr double BACK_KEY_DELAY = 0.4;

// A texture of the size that getTextureAndApplyScale() would draw, which shows nothing.
TexturePtr roomFor(vec::DisplayObject& child, double scale)
{
    // Scales the child itself, as drawing at once would, so the rectangle is then taken at scale
    // 1. A child of 100 by 40 at scale 1.2 gives 120 by 48.
    child.scaleBy(scale);
    const Rect size = BitmapDataUtil::getRectangle(child, 1);
    auto room = std::make_shared<gpu::Texture>(std::make_shared<Bitmap>(1, 1), 1,
                                               Point{double(toInt(size.width)), double(toInt(size.height))});
    // Only the size is needed, so the one pixel behind it is released at once.
    room->dispose();
    return room;
}

} // namespace

ButtonObject::ButtonObject(vec::DisplayObject& child, double scale, const SpritePtr& container,
                           std::optional<double> positionScale, bool drawsLater)
    : button(
          gpu::Button::create(drawsLater ? roomFor(child, scale) : TextureUtil::getTextureAndApplyScale(child, scale)))
{
    button->setButtonName(child.name());
    // Positions have a scale of their own: a child at (100, 50) with a scale of 1.2 lands at (120,
    // 60) unless positionScale says otherwise.
    button->setPosition(child.position() * positionScale.value_or(scale));
    container->addChild(button);
}

void ButtonObject::draw(const vec::DisplayObject& child, double scale)
{
    // A drawing that comes after destroy() is ignored.
    if (button) {
        button->setTextures(TextureUtil::getTextureWithScale(child, scale));
    }
}

void ButtonObject::addEvent(Callback<> callback, bool useBack)
{
    if (!button) {
        return;
    }
    clickCallback = std::move(callback);
    button->triggered.add({this, &ButtonObject::onTap});
    if (useBack) {
        // The delayed call belongs to this object, as does the listener it adds, so that
        // removeEvent() can drop either.
        delayedCall(BACK_KEY_DELAY,
                    {this, [this] {
                         EventBroadcaster::addEventListener(MobileButtonEvent::BACK, {this, &ButtonObject::onBack});
                     }});
    }
}

void ButtonObject::removeEvent()
{
    clickCallback = {};
    dropCallbacks();
}

void ButtonObject::destroy()
{
    removeEvent();
    // The move empties the member before the disposal, so a second destroy() finds nothing to
    // dispose of.
    if (const auto gone = std::move(button)) {
        gone->dispose();
    }
}

void ButtonObject::onTap()
{
    if (clickCallback) {
        clickCallback();
        SoundController::getInstance().playSoundFX("sClick");
    }
}

void ButtonObject::onBack()
{
    clickCallback();
}

} // namespace ormelin
