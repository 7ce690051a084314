#pragma once

#include "platform/core/Bitmap.h"
#include "platform/gpu/Renderer.h"
#include "platform/host/HostOptions.h"

#include <SDL.h>

#include <memory>

namespace platform {

// Shows both display trees in a window, scaled to fit between bars.
class WindowRenderer : private gpu::Renderer {
public:
    // Throws std::runtime_error when the window cannot be drawn to.
    WindowRenderer(SDL_Window* window, StageSize stage);

    // Does nothing, and gives false, when nothing has changed since the last call, unless invalidate() was called.
    bool present();
    void invalidate() { shownRevision_.reset(); }

private:
    void drawTexture(gpu::Texture& texture, gpu::Smoothing smoothing, const gpu::Placement& placement) override;
    void fillRect(double width, double height, Color color, const gpu::Placement& placement) override;

    std::shared_ptr<SDL_Texture> makeTexture(int width, int height) const;
    void drawQuad(SDL_Texture* texture, Point size, Color color, const gpu::Placement& placement);
    void drawOverlay(const Bitmap& picture, const Rect& changed);

    StageSize stage_;
    std::shared_ptr<SDL_Renderer> renderer_;

    // Without OpenGL there is no premultiplied blending. The whole picture is then made in software.
    bool isAccelerated_ = false;

    // What was drawn in software: the vector list, or else everything.
    std::shared_ptr<SDL_Texture> overlay_;
    SDL_Rect overlayInk_{};
    std::optional<uint64_t> shownRevision_;
};

} // namespace platform
