#pragma once

#include "Scene.h"
#include "platform/host/PartialPresent.h"

#include <SDL.h>

#include <memory>
#include <optional>
#include <vector>

// The least that a screen with small animations can cost, as the game's map with the arrow that bobs over the next
// level: each frame draws the parts that moved or changed at their next place over a backdrop and the scene's still
// layers, within the rectangles that they leave and enter, and shows only the rectangle that holds those, without
// swapping the back buffer. A frame in which nothing changed shows nothing.
class MovingParts {
public:
    // Of a window that the renderer draws with OpenGL. Throws std::runtime_error where the driver cannot show a part
    // of the back buffer.
    MovingParts(SDL_Window* window, SDL_Renderer* renderer, Scene scene);

    MovingParts(const MovingParts&) = delete;

    // Draws and shows the frame at the seconds given, whole the first time.
    void show(double seconds);

private:
    using Texture = std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)>;

    Texture makeTexture(float width, float height, bool isOpaque) const;
    Texture makePicture(const Layer& layer, bool isOpaque) const;
    std::vector<Texture> makePictures(const std::vector<Layer>& layers) const;
    SDL_FRect inWindow(float x, float y, float width, float height) const;
    std::vector<SDL_Rect> changedRegions(const std::vector<Pose>& poses) const;
    void draw(const SDL_Rect& region, const std::vector<Pose>& poses);
    void drawLayers(const std::vector<Layer>& layers, const std::vector<Texture>& pictures);

    SDL_Renderer* renderer_;
    platform::PartialPresent partial_;
    Scene scene_;
    int width_ = 0;
    int height_ = 0;
    float scale_ = 1;
    Texture backdrop_;
    std::vector<Texture> under_;
    std::vector<Texture> parts_;
    std::vector<Texture> over_;
    std::optional<std::vector<Pose>> last_;
};
