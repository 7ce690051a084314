/*
 * Moves a button from its panel to a layer and back, keeping its place within the panel for the
 * return. A button at 10, 20 in a panel at 100, 300 stands at 110, 320 meanwhile.
 */
#include "ormelin/game/tutorial/level/PointedButton.h"

#include "platform/gpu/Sprite.h"

namespace ormelin {

PointedButton::PointedButton(std::shared_ptr<gpu::DisplayObject> button, SpritePtr panel, gpu::Sprite& layer)
    : button_(std::move(button)), panel_(std::move(panel)), home_(button_->position())
{
    button_->setPosition(home_ + panel_->position());
    layer.addChild(button_);
    // Made last, since the arrow reads the button's new position.
    arrow_ = std::make_shared<MobileTutorialArrowUtil>(*button_);
}

void PointedButton::destroy()
{
    arrow_->destroy();
    button_->setPosition(home_);
    panel_->addChild(button_);
}

} // namespace ormelin
