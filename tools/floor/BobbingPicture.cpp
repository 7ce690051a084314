/*
 * Draws one picture that bobs over a backdrop and shows only the rectangle that changed. The
 * constructor fits a stage 540 wide to the window's output and makes both textures. show() works
 * out the picture's place, joins it with the last one, redraws inside that rectangle and hands it
 * to partial_. This relies on the back buffer keeping its earlier pixels, and on last_ being the
 * place that was drawn just before.
 */
#include "BobbingPicture.h"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

// The map's arrow in the stage's pixels: its size, where it bobs, how far and how fast.
constexpr int STAGE_WIDTH = 540;
constexpr float PICTURE_WIDTH = 48;
constexpr float PICTURE_HEIGHT = 50;
constexpr float PICTURE_X = 184;
constexpr float PICTURE_Y = 400;
constexpr float BOB = 5;
constexpr double BOB_SECONDS = 0.5;

// Sampling and rounding reach a pixel past the picture's edges.
constexpr int MARGIN = 1;

constexpr Uint8 GROUND = 0x00;

// For colours already multiplied by their alpha: the source is added whole, and 1 - alpha of what
// lies beneath is kept.
SDL_BlendMode premultiplied()
{
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// The whole pixels that a place touches.
SDL_Rect covered(const SDL_FRect& place)
{
    // A place at x 10.4 and 20 wide ends at 30.4, so it covers the pixels from 9 up to 32, a width
    // of 23.
    const int left = int(std::floor(place.x)) - MARGIN, top = int(std::floor(place.y)) - MARGIN;
    return {left, top, int(std::ceil(place.x + place.w)) + MARGIN - left,
            int(std::ceil(place.y + place.h)) + MARGIN - top};
}

} // namespace

BobbingPicture::BobbingPicture(SDL_Window* window, SDL_Renderer* renderer)
    : renderer_(renderer), partial_(window), backdrop_(nullptr, SDL_DestroyTexture),
      picture_(nullptr, SDL_DestroyTexture)
{
    if (!partial_.isAvailable()) {
        throw std::runtime_error("the GL driver cannot show a part of the back buffer");
    }
    if (SDL_GetRendererOutputSize(renderer, &width_, &height_) != 0) {
        throw std::runtime_error(SDL_GetError());
    }
    scale_ = float(width_) / STAGE_WIDTH;
    backdrop_ = makeTexture(width_, height_, true);
    picture_ = makeTexture(int(std::ceil(PICTURE_WIDTH * scale_)), int(std::ceil(PICTURE_HEIGHT * scale_)), false);
}

// A gradient, so that the driver samples what it draws; the picture's corners are clear, as the arrow's are.
BobbingPicture::Texture BobbingPicture::makeTexture(int width, int height, bool isOpaque) const
{
    Texture texture(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height),
                    SDL_DestroyTexture);
    if (!texture) {
        throw std::runtime_error(std::string("cannot make a texture: ") + SDL_GetError());
    }
    std::vector<Uint32> pixels(size_t(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The ink forms a triangle that points down, about half as wide halfway down;
            // multiplying crosswise keeps the test in integers. Clear pixels are zero in their
            // colours too, because premultiplied blending adds colours whatever the alpha.
            const bool isInked = isOpaque || std::abs(2 * x - width) * height < (height - y) * width;
            const Uint32 shade = Uint32(0x40 + 0x80 * y / height);
            pixels[size_t(y) * width + x] = isInked ? 0xFF000000 | shade << 16 | 0x60 << 8 | (0xFF - shade) : 0;
        }
    }
    SDL_UpdateTexture(texture.get(), nullptr, pixels.data(), width * 4);
    SDL_SetTextureBlendMode(texture.get(), isOpaque ? SDL_BLENDMODE_NONE : premultiplied());
    return texture;
}

SDL_FRect BobbingPicture::placeAt(double seconds) const
{
    // The phase runs from 0 to 2 in a second, and its second half is mirrored for the way back. At
    // 0.25 s it is 0.5, and the sine of 45 degrees gives an offset of about 3.5 stage pixels; 0.75
    // s gives the same.
    const double phase = std::fmod(seconds, 2 * BOB_SECONDS) / BOB_SECONDS;
    const double along = phase < 1 ? phase : 2 - phase;
    const float offset = BOB * float(std::sin(along * std::numbers::pi / 2));
    return {PICTURE_X * scale_, (PICTURE_Y + offset) * scale_, PICTURE_WIDTH * scale_, PICTURE_HEIGHT * scale_};
}

void BobbingPicture::show(double seconds)
{
    const SDL_FRect place = placeAt(seconds);
    SDL_Rect region{0, 0, width_, height_};
    // The first frame has no earlier pixels to keep, so it takes the whole window. Later ones need
    // the old place, to erase the picture, as well as the new.
    if (!std::exchange(isFirst_, false)) {
        const SDL_Rect left = covered(last_), entered = covered(place);
        SDL_UnionRect(&left, &entered, &region);
    }
    last_ = place;

    SDL_SetRenderDrawColor(renderer_, GROUND, GROUND, GROUND, SDL_ALPHA_OPAQUE);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    // The backdrop is copied over the whole window below; the clip keeps that from touching pixels
    // outside the region.
    SDL_RenderSetClipRect(renderer_, &region);
    SDL_RenderFillRect(renderer_, &region);
    SDL_RenderCopy(renderer_, backdrop_.get(), nullptr, nullptr);
    SDL_RenderCopyF(renderer_, picture_.get(), nullptr, &place);
    // SDL may hold its drawing commands back in a batch, so they have to reach GL before the
    // buffer is shown.
    SDL_RenderFlush(renderer_);
    partial_.show(region);
}
