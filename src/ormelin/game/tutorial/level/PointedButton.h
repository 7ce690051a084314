#pragma once

#include "ormelin/game/tutorial/level/MobileTutorialArrowUtil.h"
#include "platform/core/Geometry.h"

namespace ormelin {

// A button taken out of its panel, to stand above a lesson's overlay with the arrow over it. Held by shared_ptr.
class PointedButton {
public:
    // The panel is a child of a layer. The button keeps its place on the screen.
    PointedButton(std::shared_ptr<gpu::DisplayObject> button, SpritePtr panel, gpu::Sprite& layer);
    // Removes the arrow, and puts the button back.
    void destroy();

private:
    const std::shared_ptr<gpu::DisplayObject> button_;
    const SpritePtr panel_;
    const Point home_;
    std::shared_ptr<MobileTutorialArrowUtil> arrow_;
};

} // namespace ormelin
