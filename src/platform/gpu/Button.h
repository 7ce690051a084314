#pragma once

#include "platform/gpu/Sprite.h"
#include "platform/gpu/TextField.h"
#include "platform/gpu/Texture.h"

namespace platform::gpu {

class Image;

// Shows its pressed texture while it is held, or shrinks if it has none. Its bounds are always the normal texture's.
class Button : public Sprite {
public:
    static constexpr double PRESSED_SCALE = 0.9;

    // Throws std::invalid_argument without a normal texture.
    static std::shared_ptr<Button> create(std::shared_ptr<Texture> up, std::shared_ptr<Texture> down = nullptr);
    Button(std::shared_ptr<Texture> up, std::shared_ptr<Texture> down);

    // A touch that began on the button has ended on it.
    Signal<> triggered;

    const std::shared_ptr<Texture>& upTexture() const { return up_; }
    void setTextures(std::shared_ptr<Texture> up, std::shared_ptr<Texture> down = nullptr);

    // A text over the whole button, in its own units; made on first use.
    TextField& label();

    // A disabled button still takes touches, and ignores them.
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    bool isDown() const { return isDown_; }

    Rect localBounds() const override;
    DisplayObject* objectAt(Point point) override;
    bool answersTouches() const override;
    void handleTouch(const Touch& touch) override;

protected:
    void dropListeners() override;

private:
    void show(bool isDown);

    std::shared_ptr<Texture> up_;
    std::shared_ptr<Texture> down_;
    std::shared_ptr<Sprite> face_;
    std::shared_ptr<Image> background_;
    std::shared_ptr<TextField> label_;
    bool enabled_ = true;
    bool isHeld_ = false;
    bool isDown_ = false;
};

} // namespace platform::gpu
