#pragma once

#include "ormelin/Prelude.h"
#include "velloqengine/display/Displays.h"

namespace ormelin {

// A GPU button rasterised from a vector child, and named after it. Held by shared_ptr.
class ButtonObject : public Owner {
public:
    // Scales the child, and puts the button on top of the container, at the child's position times `positionScale`,
    // which by default is the scale. One that `drawsLater` has its size and shows nothing until draw().
    ButtonObject(vec::DisplayObject& child, double scale, const SpritePtr& container,
                 std::optional<double> positionScale = {}, bool drawsLater = false);

    // Draws the texture of a button made to be drawn later, from the child as it is now.
    void draw(const vec::DisplayObject& child, double scale);

    // With `useBack` the back key calls back too, after a moment and without the click sound.
    void addEvent(Callback<> callback, bool useBack = false);
    void removeEvent();
    void destroy();

    // Null once destroyed.
    std::shared_ptr<gpu::Button> button;
    Callback<> clickCallback;

private:
    void onTap();
    void onBack();
};

} // namespace ormelin
