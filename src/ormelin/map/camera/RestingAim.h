#pragma once

#include "ormelin/Prelude.h"
#include "platform/core/Geometry.h"

#include <vector>

namespace ormelin {

// Where the camera comes to rest beside a level. It aims at the player's picture; where a side of the screen would
// then cut a level button in two, the map stops a little to one side instead, so that every button shows whole or not
// at all: moved right if it can, as little as it can, else left. The level's own button always shows whole. A button
// may still be cut where no stop nearby helps; a cut at the left edge is the one avoided first.
struct RestingAim {
    // Where the map would stand, unclamped, with each button's bounds in the map's space, the map's own bounds and the
    // size of the screen. The answer is where it is to stand.
    struct Scene {
        Point position;
        Rect own;
        std::vector<Rect> buttons;
        Rect map;
        Point screen;
    };

    // How far the map may be taken aside, as a share of the screen's width.
    static constexpr double MOST_SHIFT = 0.25;

    static Point of(const Scene& scene);
};

} // namespace ormelin
