#pragma once

#include "ormelin/Prelude.h"
#include "platform/tween/Tween.h"
#include "velloqengine/display/Displays.h"

namespace ormelin {

// What the pieces of the level panel do alike.
struct PanelArt {
    // Rasterises a clip, and puts it on top of the parent.
    static ImagePtr add(gpu::Sprite& parent, std::string_view clipName, double scale, Point position = {});
    static ImagePtr add(gpu::Sprite& parent, vec::Clip& clip, double scale, Point position = {});

    // Halves are whole pixels throughout the panel, which keeps its pictures sharp.
    static int half(double length) { return toInt(length) / 2; }

    // An empty window through which a bar's picture shows, as far as fillTo() opens it.
    static SpritePtr createBar(std::string_view clipName, double scale, Point position);
    static TweenOf<gpu::Sprite> fillTo(const Owner* owner, const SpritePtr& bar, double width, double seconds);

    // Groups the digits of both halves of "1000/2000", and leaves any other text alone.
    static std::string formatCount(std::string_view value);
};

} // namespace ormelin
