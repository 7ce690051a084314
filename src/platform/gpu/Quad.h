#pragma once

#include "platform/gpu/DisplayObject.h"

namespace platform::gpu {

// A rectangle of one colour. It needs no texture, whatever its size.
class Quad : public DisplayObject {
public:
    static std::shared_ptr<Quad> create(double width, double height, Color color = 0xFFFFFF);
    Quad(double width, double height, Color color) : width_(width), height_(height), color_(color) {}

    Color color() const { return color_; }
    void setColor(Color color);

    Rect localBounds() const override { return {0, 0, width_, height_}; }
    void draw(Renderer& renderer, const Placement& placement) const override;

private:
    double width_;
    double height_;
    Color color_;
};

} // namespace platform::gpu
