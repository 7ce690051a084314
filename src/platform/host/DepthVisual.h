#pragma once

#include <SDL.h>

namespace platform {

// SDL's renderer draws without a depth test, but the visual that SDL picks for its GL context by default, the one
// with the deepest depth buffer of at least 16 bits, gives the window a depth buffer of 32 bits a pixel with Mesa's
// software driver, which holds it in memory: 2 MiB at 540x960. The frame needs a depth buffer all the same: without
// one, that driver draws some quads another way, which rounds a few pixels of their edges otherwise.
//
// Made before the renderer, on X11 with GLX: asks SDL for the visual that it would pick, but with a depth buffer of
// 16 bits, where the display has one. Elsewhere, or where a visual was asked for already, it does nothing. The GL
// library stays loaded while it lives, so that the renderer finds it loaded.
class DepthVisual {
public:
    explicit DepthVisual(SDL_Window* window);
    DepthVisual(const DepthVisual&) = delete;
    ~DepthVisual();

    // The visual asked for, or 0.
    unsigned long visual() const { return visual_; }

private:
    bool hasLoadedGl_ = false;
    unsigned long visual_ = 0;
};

} // namespace platform
