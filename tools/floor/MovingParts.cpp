/*
 * Draws a scene of still layers and moving parts, and repaints only where a part's pose changed.
 * The constructor makes the textures in the scene's order, so an index into parts_, under_ or
 * over_ fits the matching list in scene_. For each frame show() collects the poses,
 * changedRegions() compares them with last_, draw() rebuilds each region from the ground up, and
 * partial_ shows one rectangle round them all. Pixels outside the regions have to survive in the
 * back buffer from earlier frames.
 */
#include "MovingParts.h"

#include "platform/host/FrameChanges.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

constexpr int STAGE_WIDTH = 540;

// Sampling and rounding reach a pixel past a picture's edges.
constexpr int MARGIN = 1;

constexpr Uint8 GROUND = 0x00;
constexpr float OPAQUE = 0xFF;

// Expects colours that already carry their alpha. At an alpha of 0.25 the source is added as it is
// and three quarters of what lies beneath stay.
SDL_BlendMode premultiplied()
{
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// The whole pixels that a place touches.
SDL_Rect covered(const SDL_FRect& place)
{
    // A place at x 7.5 and 10 wide ends at 17.5, so it covers the pixels from 6 up to 19, a width
    // of 13.
    const int left = int(std::floor(place.x)) - MARGIN, top = int(std::floor(place.y)) - MARGIN;
    return {left, top, int(std::ceil(place.x + place.w)) + MARGIN - left,
            int(std::ceil(place.y + place.h)) + MARGIN - top};
}

} // namespace

MovingParts::MovingParts(SDL_Window* window, SDL_Renderer* renderer, Scene scene)
    : renderer_(renderer), partial_(window), scene_(std::move(scene)), backdrop_(nullptr, SDL_DestroyTexture)
{
    if (!partial_.isAvailable()) {
        throw std::runtime_error("the GL driver cannot show a part of the back buffer");
    }
    if (SDL_GetRendererOutputSize(renderer, &width_, &height_) != 0) {
        throw std::runtime_error(SDL_GetError());
    }
    // The width alone sets the scale, for both directions: an output 1080 wide gives 2.
    scale_ = float(width_) / STAGE_WIDTH;
    // A raster width of zero stands for no raster; the backdrop then gets a texture of the
    // window's size.
    backdrop_ = scene_.backdrop.raster.width > 0 ? makePicture(scene_.backdrop, true)
                                                 : makeTexture(float(width_), float(height_), true);
    under_ = makePictures(scene_.under);
    over_ = makePictures(scene_.over);
    for (const MovingPart& part : scene_.parts) {
        // Only the size and raster are filled in, since a part's place comes from its pose in each
        // frame.
        parts_.push_back(makePicture({.width = part.width, .height = part.height, .raster = part.raster}, false));
    }
}

// A gradient, so that the driver samples what it draws; a picture's corners are clear, as the game's pictures' are.
MovingParts::Texture MovingParts::makeTexture(float width, float height, bool isOpaque) const
{
    // Rounded up, so a width of 31.5 gets 32 columns and a small fraction still gets one.
    const int columns = int(std::ceil(width)), rows = int(std::ceil(height));
    Texture texture(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, columns, rows),
                    SDL_DestroyTexture);
    if (!texture) {
        throw std::runtime_error(std::string("cannot make a texture: ") + SDL_GetError());
    }
    std::vector<Uint32> pixels(size_t(columns) * rows);
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            // The ink narrows from the full width at the top to a point at the bottom. Clear
            // pixels are zero in colour as well as alpha, or the premultiplied blend would still
            // add their colour.
            const bool isInked = isOpaque || std::abs(2 * x - columns) * rows < (rows - y) * columns;
            const Uint32 shade = Uint32(0x40 + 0x80 * y / rows);
            pixels[size_t(y) * columns + x] = isInked ? 0xFF000000 | shade << 16 | 0x60 << 8 | (0xFF - shade) : 0;
        }
    }
    SDL_UpdateTexture(texture.get(), nullptr, pixels.data(), columns * 4);
    SDL_SetTextureBlendMode(texture.get(), isOpaque ? SDL_BLENDMODE_NONE : premultiplied());
    // This tells where a raster's size differs from the place it is drawn to, and the renderer has
    // to scale it.
    SDL_SetTextureScaleMode(texture.get(), scene_.isSmoothed ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    return texture;
}

// Of its raster's size where it has one, else of its size in the window.
MovingParts::Texture MovingParts::makePicture(const Layer& layer, bool isOpaque) const
{
    if (layer.raster.width > 0) {
        return makeTexture(float(layer.raster.width), float(layer.raster.height), isOpaque);
    }
    return makeTexture(layer.width * scale_, layer.height * scale_, isOpaque);
}

// A picture for each layer, none for a fill.
std::vector<MovingParts::Texture> MovingParts::makePictures(const std::vector<Layer>& layers) const
{
    std::vector<Texture> pictures;
    pictures.reserve(layers.size());
    for (const Layer& layer : layers) {
        // The empty texture keeps the indexes in step with the layers, and drawLayers() takes it
        // as the sign of a fill.
        pictures.push_back(layer.isFill ? Texture(nullptr, SDL_DestroyTexture) : makePicture(layer, false));
    }
    return pictures;
}

SDL_FRect MovingParts::inWindow(float x, float y, float width, float height) const
{
    return {x * scale_, y * scale_, width * scale_, height * scale_};
}

// The rectangles that each part that changed leaves and enters.
std::vector<SDL_Rect> MovingParts::changedRegions(const std::vector<Pose>& poses) const
{
    // Before the first frame there is nothing to compare with, so the whole window counts as
    // changed.
    if (!last_) {
        return {{0, 0, width_, height_}};
    }
    std::vector<SDL_Rect> regions;
    for (size_t index = 0; index < poses.size(); ++index) {
        const MovingPart& part = scene_.parts[index];
        for (const Pose* pose : {&(*last_)[index], &poses[index]}) {
            // A part that moves gives two rectangles, one that appears or vanishes gives one, and
            // one hidden in both poses gives none. A change of alpha alone gives the same
            // rectangle twice.
            if (poses[index] != (*last_)[index] && pose->isShown) {
                regions.push_back(covered(inWindow(pose->x, pose->y, part.width, part.height)));
            }
        }
    }
    // Joined as the game joins the parts of a frame that changed.
    return platform::joinRegions(regions);
}

void MovingParts::show(double seconds)
{
    std::vector<Pose> poses;
    poses.reserve(scene_.parts.size());
    for (const MovingPart& part : scene_.parts) {
        poses.push_back(part.poseAt(seconds));
    }
    const std::vector<SDL_Rect> regions = changedRegions(poses);
    // Replaced only after changedRegions() has read the old poses, and before the early return.
    last_ = poses;
    // With no pose changed, the frame is neither drawn nor shown.
    if (regions.empty()) {
        return;
    }
    for (const SDL_Rect& region : regions) {
        draw(region, poses);
    }
    // Commands that SDL still holds in its batch have to reach GL before the buffer is shown.
    SDL_RenderFlush(renderer_);

    // Each part shown waits for the display, so the game shows the rectangle that holds them all.
    SDL_Rect shown = regions.front();
    for (const SDL_Rect& region : regions) {
        SDL_UnionRect(&shown, &region, &shown);
    }
    // The rectangle may take in pixels between the regions that this frame did not draw; they come
    // from earlier frames.
    partial_.show(shown);
}

void MovingParts::draw(const SDL_Rect& region, const std::vector<Pose>& poses)
{
    SDL_SetRenderDrawColor(renderer_, GROUND, GROUND, GROUND, SDL_ALPHA_OPAQUE);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    // The clip holds for all the drawing below, so layers and parts that reach past the region
    // change nothing outside it.
    SDL_RenderSetClipRect(renderer_, &region);
    // Filled without blending, so translucent layers start from the same ground each time and do
    // not build up over frames.
    SDL_RenderFillRect(renderer_, &region);
    // A backdrop without a raster of its own fills the window whole.
    const Layer& backdrop = scene_.backdrop;
    const SDL_FRect backdropPlace = inWindow(backdrop.x, backdrop.y, backdrop.width, backdrop.height);
    // Without a destination SDL stretches the texture over the whole target.
    SDL_RenderCopyF(renderer_, backdrop_.get(), nullptr, backdrop.raster.width > 0 ? &backdropPlace : nullptr);
    drawLayers(scene_.under, under_);
    for (size_t index = 0; index < poses.size(); ++index) {
        const Pose& pose = poses[index];
        if (!pose.isShown) {
            continue;
        }
        const MovingPart& part = scene_.parts[index];
        const SDL_FRect place = inWindow(pose.x, pose.y, part.width, part.height);
        SDL_Rect reached;
        // Parts clear of the region are skipped. One that touches it is drawn even if its own pose
        // did not change, because the fill has just erased it there.
        if (const SDL_Rect touched = covered(place); !SDL_IntersectRect(&touched, &region, &reached)) {
            continue;
        }
        // Premultiplied, the colours fade with the alpha.
        const auto share = Uint8(std::lround(pose.alpha * OPAQUE));
        // An alpha of 0.5 gives 127.5, rounded to 128, for colours and alpha alike. The texture
        // keeps these values, so they are set before each copy; the alpha has to lie between 0 and
        // 1 to fit the byte.
        SDL_SetTextureColorMod(parts_[index].get(), share, share, share);
        SDL_SetTextureAlphaMod(parts_[index].get(), share);
        SDL_RenderCopyF(renderer_, parts_[index].get(), nullptr, &place);
    }
    // Drawn last, so that these layers cover the parts.
    drawLayers(scene_.over, over_);
}

void MovingParts::drawLayers(const std::vector<Layer>& layers, const std::vector<Texture>& pictures)
{
    for (size_t index = 0; index < layers.size(); ++index) {
        const Layer& layer = layers[index];
        const SDL_FRect place = inWindow(layer.x, layer.y, layer.width, layer.height);
        if (!pictures[index]) {
            // The ground is black, and zero colours are premultiplied at any alpha, so the fill
            // only darkens: an alpha of 0.5 leaves about half of what lies beneath.
            SDL_SetRenderDrawBlendMode(renderer_, premultiplied());
            SDL_SetRenderDrawColor(renderer_, GROUND, GROUND, GROUND, Uint8(std::lround(layer.alpha * OPAQUE)));
            SDL_RenderFillRectF(renderer_, &place);
        } else {
            SDL_RenderCopyF(renderer_, pictures[index].get(), nullptr, &place);
        }
    }
}
