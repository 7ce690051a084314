/*
 * Turns touches into a pressed look and a triggered signal. The pictures and the label sit in an
 * inner sprite, the face, so shrinking it leaves the button's own space and touch bounds alone.
 * Changes of look go through show().
 */
#include "platform/gpu/Button.h"

#include "platform/gpu/Image.h"

namespace platform::gpu {

std::shared_ptr<Button> Button::create(std::shared_ptr<Texture> up, std::shared_ptr<Texture> down)
{
    return std::make_shared<Button>(std::move(up), std::move(down));
}

// The background is made from up_, which must therefore stay declared before it.
Button::Button(std::shared_ptr<Texture> up, std::shared_ptr<Texture> down)
    : up_(std::move(up)), down_(std::move(down)), face_(Sprite::create()), background_(Image::create(up_))
{
    face_->addChild(background_);
    addChild(face_);
}

void Button::setTextures(std::shared_ptr<Texture> up, std::shared_ptr<Texture> down)
{
    background_->setTexture(up);
    up_ = std::move(up);
    down_ = std::move(down);
    show(isDown_);
}

TextField& Button::label()
{
    if (!label_) {
        label_ = TextField::create(up_->width(), up_->height());
        face_->addChild(label_);
    }
    return *label_;
}

void Button::setEnabled(bool enabled)
{
    enabled_ = enabled;
    if (!enabled) {
        // Ends a touch in progress: its release triggers nothing, even if the button is enabled
        // again before then.
        isHeld_ = false;
        show(false);
    }
}

Rect Button::localBounds() const
{
    return {0, 0, up_->width(), up_->height()};
}

DisplayObject* Button::objectAt(Point point)
{
    return localBounds().contains(point) ? this : nullptr;
}

bool Button::answersTouches() const
{
    return enabled_ && !(triggered.isEmpty() && touched.isEmpty());
}

void Button::handleTouch(const Touch& touch)
{
    if (touch.phase == TouchPhase::began) {
        isHeld_ = enabled_;
    }
    // Worked out before the hold ends, so that a release over the button still counts as pressed
    // below.
    const bool isPressed = isHeld_ && isOnStage() && localBounds().contains(touch.locationIn(*this));
    if (touch.phase == TouchPhase::ended) {
        isHeld_ = false;
    }
    show(isPressed && isHeld_);
    if (isPressed && !isHeld_) {
        triggered.emitGuarded();
    }
    Sprite::handleTouch(touch);
}

void Button::dropListeners()
{
    triggered.clear();
    Sprite::dropListeners();
}

void Button::show(bool isDown)
{
    isDown_ = isDown;
    const bool hasPressedLook = down_ != nullptr;
    background_->setTexture(isDown && hasPressedLook ? down_ : up_);

    const double scale = isDown && !hasPressedLook ? PRESSED_SCALE : 1;
    face_->setScale(scale);
    // Keeps the face centred: at scale 0.9, a button of 100 by 40 moves it by (5, 2).
    face_->setPosition(localBounds().center() * (1 - scale));
}

} // namespace platform::gpu
