#pragma once

#include <SDL.h>

#include <memory>

namespace platform {

// One quad of a frame, as it is handed to SDL. Two quads that are the same give the same pixels on the same ground.
struct DrawnQuad {
    // Tells the texture apart from any other, also from one made later at the same address. Empty for a fill.
    std::weak_ptr<void> texture;

    // Good only while the frame is drawn.
    SDL_Texture* shown = nullptr;

    SDL_BlendMode blending = SDL_BLENDMODE_NONE;
    SDL_ScaleMode scaling = SDL_ScaleModeNearest;
    SDL_Vertex corners[4];
    SDL_Rect clip;

    // The pixels that it may touch, within the clip.
    SDL_Rect covered;

    // The pixels that it paints over whole, whatever lies under them, within the clip.
    SDL_Rect hides{};

    bool sameAs(const DrawnQuad& other) const;
};

} // namespace platform
