#pragma once

#include "ormelin/Prelude.h"
#include "platform/core/Geometry.h"
#include "velloqengine/display/Displays.h"

namespace ormelin {

// A list on the GPU layer that can be made to follow the finger along one axis, without inertia.
class DragList : public Owner {
public:
    enum class Axis { horizontal, vertical };

    DragList();

    // `reach` gives the number of pixels by which the items may move towards their start.
    void startDragging(Axis axis, std::function<double()> reach);

    // The holder is placed and clipped; the container within it takes the items, and moves.
    const SpritePtr holder;
    const SpritePtr container;

private:
    Point grab_;
};

} // namespace ormelin
