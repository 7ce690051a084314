#pragma once

#include "platform/gpu/DisplayObject.h"

#include <optional>

namespace platform::gpu {

// A group of children, drawn bottom first. Its size is their live bounds, cut by the clip rectangle if it has one.
class Sprite : public TreeContainer<DisplayObject> {
public:
    static std::shared_ptr<Sprite> create() { return std::make_shared<Sprite>(); }

    // In the sprite's own space. Outside it nothing is drawn or touched; its width may be 0.
    const std::optional<Rect>& clipRect() const { return clipRect_; }
    void setClipRect(std::optional<Rect> rect);

    // The clip rectangle's width alone, for a tween that fills a bar.
    double clipWidth() const { return clipRect_ ? clipRect_->width : 0; }
    void setClipWidth(double width);

    Rect localBounds() const override;
    DisplayObject* objectAt(Point point) override;
    void draw(Renderer& renderer, const Placement& placement) const override;
    void collectTexts(const Placement& placement, std::vector<DrawnText>& texts) const override;

protected:
    void dropListeners() override;

private:
    template <class Visit>
    void forEachShownChild(const Placement& placement, Visit visit) const;

    std::optional<Rect> clipRect_;
};

} // namespace platform::gpu
