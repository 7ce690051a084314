#pragma once

#include "ormelin/map/MapStreamer.h"
#include "velloqengine/display/Displays.h"

namespace platform {
class Bitmap;
}

namespace ormelin {

// A large still picture on the map, stretched over an area of its parent. It may come in rows, from the top down,
// which the GPU then takes up one by one as they come into view rather than all in one frame; those beyond the view
// wait packed, where they come so.
class MapPicture : public MapPiece {
public:
    // A row as it was drawn or decoded and, for one that need not show at once, the same packed.
    struct Row {
        std::shared_ptr<const Bitmap> pixels;
        TexturePtr packed;
    };
    using Painter = std::function<std::vector<Row>()>;

    MapPicture(gpu::Sprite& parent, const Rect& area, Painter paint, std::function<void()> onRelease = {},
               std::function<bool()> isReady = {});
    ~MapPicture() override;

private:
    Rect stageBounds() const override;
    bool isReady() override { return !isReady_ || isReady_(); }
    void drawTextures(bool isInView) override;
    void releaseTextures() override;

    Rect area_;
    Painter paint_;
    std::function<void()> onRelease_;
    std::function<bool()> isReady_;

    // At the top-left corner of the area.
    SpritePtr rows_;
};

} // namespace ormelin
