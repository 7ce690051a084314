#pragma once

#include "platform/core/Geometry.h"

namespace platform::gpu {

class Texture;

// There are no mipmaps, so the last two look alike.
enum class Smoothing { none, bilinear, trilinear };

// How an object lies on the stage: what it and all its ancestors add up to.
struct Placement {
    Matrix matrix;
    double alpha = 1;

    // On the stage. Nothing is drawn outside it.
    Rect clip;

    bool shows(const Rect& local) const { return !matrix.apply(local).intersected(clip).isEmpty(); }
};

// Turns the GPU tree into pixels. Both figures start at the origin of their own space.
class Renderer {
public:
    virtual ~Renderer() = default;

    virtual void drawTexture(Texture& texture, Smoothing smoothing, const Placement& placement) = 0;
    virtual void fillRect(double width, double height, Color color, const Placement& placement) = 0;
};

} // namespace platform::gpu
