#pragma once

#include <SDL_image.h>

namespace platform {

// The picture decoders, opened on the first picture decoded rather than with the program: with the libraries of
// formats that the game never reads, which they bring along, they would hold up the first picture.
struct ImageLibrary {
    // Opens it on the first call, from any thread. Throws std::runtime_error when it cannot be opened.
    static const ImageLibrary& get();

    decltype(&IMG_Load_RW) loadRw;
    decltype(&IMG_SaveJPG_RW) saveJpgRw;
};

} // namespace platform
