#pragma once

#include "platform/core/Bitmap.h"
#include "platform/gpu/Renderer.h"

#include <memory>

// The library's own name for it, declared here so that its header stays out of this one.
struct _cairo; // NOLINT(bugprone-reserved-identifier)

namespace platform::gpu {

// Draws into a bitmap as a GPU would: bilinear sampling, clamped at the edges, and no antialiasing.
class SoftwareRenderer : public Renderer {
public:
    explicit SoftwareRenderer(Bitmap& target);

    void drawTexture(Texture& texture, Smoothing smoothing, const Placement& placement) override;
    void fillRect(double width, double height, Color color, const Placement& placement) override;

    // At one pixel to a unit.
    void drawBitmap(const Bitmap& bitmap, Smoothing smoothing, const Placement& placement);

private:
    bool select(double width, double height, const Placement& placement);

    std::shared_ptr<_cairo> cairo_;
};

} // namespace platform::gpu
