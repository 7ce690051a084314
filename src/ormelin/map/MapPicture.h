#pragma once

#include "ormelin/map/MapStreamer.h"
#include "velloqengine/display/Displays.h"

namespace platform {
class Bitmap;
}

namespace ormelin {

// A large still picture on the map, stretched over an area of its parent.
class MapPicture : public MapPiece {
public:
    using Painter = std::function<std::shared_ptr<Bitmap>()>;

    MapPicture(gpu::Sprite& parent, const Rect& area, Painter paint, std::function<void()> onRelease = {});

private:
    Rect stageBounds() const override;
    void drawTextures() override;
    void releaseTextures() override;

    Rect area_;
    Painter paint_;
    std::function<void()> onRelease_;
    ImagePtr image_;
};

} // namespace ormelin
