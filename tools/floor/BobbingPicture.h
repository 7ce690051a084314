#pragma once

#include "platform/host/PartialPresent.h"

#include <SDL.h>

#include <memory>

// The least that a screen with one small animation can cost, as the map with the arrow that bobs over the next level:
// each frame draws a small picture at its next place over a backdrop, within the rectangle that it leaves and enters,
// and shows only that rectangle, without swapping the back buffer.
class BobbingPicture {
public:
    // Of a window that the renderer draws with OpenGL. Throws std::runtime_error where the driver cannot show a part
    // of the back buffer.
    BobbingPicture(SDL_Window* window, SDL_Renderer* renderer);

    BobbingPicture(const BobbingPicture&) = delete;

    // Draws and shows the frame at the seconds given, whole the first time.
    void show(double seconds);

private:
    using Texture = std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)>;

    Texture makeTexture(int width, int height, bool isOpaque) const;
    SDL_FRect placeAt(double seconds) const;

    SDL_Renderer* renderer_;
    platform::PartialPresent partial_;
    int width_ = 0;
    int height_ = 0;
    float scale_ = 1;
    Texture backdrop_;
    Texture picture_;
    SDL_FRect last_{};
    bool isFirst_ = true;
};
