#pragma once

#include <SDL.h>

#include <vector>

namespace platform {

// Shows parts of a window's back buffer without swapping it, where the GL driver can. The back buffer then keeps
// each frame as it was drawn, and showing a frame costs in proportion to what changed in it, not to the window.
class PartialPresent {
public:
    // Of a window that an SDL renderer draws with OpenGL, on X11; without the means, isAvailable() is false.
    explicit PartialPresent(SDL_Window* window);

    bool isAvailable() const { return copy_ != nullptr; }

    // Shows the regions, in the window's pixels from its top left, as they are in the back buffer now. The drawing
    // queued before must have been handed to the driver.
    void show(const std::vector<SDL_Rect>& regions) const;

private:
    using CopySubBuffer = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);

    SDL_Window* window_;
    CopySubBuffer copy_ = nullptr;
    void* display_ = nullptr;
    unsigned long drawable_ = 0;
};

} // namespace platform
