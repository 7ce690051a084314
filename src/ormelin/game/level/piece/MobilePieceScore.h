#pragma once

#include "ormelin/Prelude.h"
#include "platform/core/Geometry.h"
#include "velloqengine/display/Displays.h"

namespace ormelin {

// A number that rises from a scoring tile and fades.
struct MobilePieceScore {
    // Centred on a point of the parent, which by default is the lower layer. In a lesson it stays on top.
    static void create(Point location, int score, Color color, bool hasTutorial = false,
                       const SpritePtr& parent = nullptr);
};

} // namespace ormelin
