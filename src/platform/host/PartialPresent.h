#pragma once

#include <SDL.h>

namespace platform {

// Shows parts of a window's back buffer without swapping it, where the GL driver can. The back buffer then keeps
// each frame as it was drawn, and showing a frame costs in proportion to what changed in it, not to the window.
class PartialPresent {
public:
    // Of a window that an SDL renderer draws with OpenGL, on X11; without the means, isAvailable() is false.
    explicit PartialPresent(SDL_Window* window);

    bool isAvailable() const { return copy_ != nullptr; }

    // Shows the region, in the window's pixels from its top left, as it is in the back buffer now, and waits for the
    // display to take it. The drawing queued before must have been handed to the driver.
    void show(const SDL_Rect& region) const;

private:
    using CopySubBuffer = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);

    SDL_Window* window_;
    CopySubBuffer copy_ = nullptr;
    void* display_ = nullptr;
    unsigned long drawable_ = 0;
};

} // namespace platform
