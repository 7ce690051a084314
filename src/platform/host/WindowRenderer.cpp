#include "platform/host/WindowRenderer.h"

#include "platform/core/Log.h"
#include "platform/gpu/Engine.h"
#include "platform/gpu/Texture.h"
#include "platform/host/Host.h"
#include "platform/host/ScreenContents.h"
#include "platform/vector/Stage.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr Color WHITE = 0xFFFFFF;

SDL_BlendMode premultiplied()
{
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

SDL_Rect wholePixels(const Rect& rect)
{
    const auto nearest = [](double edge) { return static_cast<int>(std::lround(edge)); };
    return {nearest(rect.x), nearest(rect.y), nearest(rect.right()) - nearest(rect.x),
            nearest(rect.bottom()) - nearest(rect.y)};
}

// A picture without a see-through pixel, drawn whole, needs no blending; the software GL driver then skips reading
// back what lies under it.
bool isOpaque(const Bitmap& bitmap)
{
    const uint32_t* pixels = bitmap.pixels();
    return std::all_of(pixels, pixels + size_t(bitmap.width()) * bitmap.height(),
                       [](uint32_t pixel) { return pixel >> 24 == 0xFF; });
}

// Stands for "opaque" in a texture's user data.
int opaqueMark;

SDL_Color premultiply(Color color, double alpha)
{
    const auto scaled = [alpha](Color channel) { return static_cast<Uint8>(std::lround((channel & 0xFF) * alpha)); };
    return {scaled(color >> 16), scaled(color >> 8), scaled(color), scaled(0xFF)};
}

// Whether an alpha comes out as fully opaque once it is a byte.
bool isWhole(double alpha)
{
    return premultiply(WHITE, alpha).a == 0xFF;
}

// The smallest rectangle that holds every pixel of the picture that is not clear.
SDL_Rect inkedPart(const Bitmap& picture)
{
    const int width = picture.width();
    int top = picture.height(), bottom = -1, left = width, right = -1;
    for (int y = 0; y < picture.height(); ++y) {
        const uint32_t* row = picture.pixels() + size_t(y) * width;
        const auto isInked = [](uint32_t pixel) { return pixel != 0; };
        const uint32_t* first = std::find_if(row, row + width, isInked);
        if (first == row + width) {
            continue;
        }
        const uint32_t* last =
            std::find_if(std::reverse_iterator(row + width), std::reverse_iterator(row), isInked).base();
        top = std::min(top, y);
        bottom = y;
        left = std::min(left, int(first - row));
        right = std::max(right, int(last - row));
    }
    return bottom < 0 ? SDL_Rect{} : SDL_Rect{left, top, right - left, bottom - top + 1};
}

[[noreturn]] void fail(const std::string& what)
{
    throw std::runtime_error(what + ": " + SDL_GetError());
}

} // namespace

WindowRenderer::WindowRenderer(SDL_Window* window, StageSize stage) : stage_(stage)
{
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) {
        fail("cannot draw to the window");
    }
    renderer_.reset(renderer, SDL_DestroyRenderer);
    SDL_RenderSetLogicalSize(renderer, stage.width, stage.height);
    isAccelerated_ = SDL_SetRenderDrawBlendMode(renderer, premultiplied()) == 0;
    if (!isAccelerated_) {
        log::warning("[WindowRenderer] no OpenGL; drawing in software, which is slower");
    }

    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0 && info.max_texture_width > 0) {
        gpu::Texture::setMaxSide(std::min({gpu::Texture::maxSide(), info.max_texture_width, info.max_texture_height}));
    }
}

bool WindowRenderer::present()
{
    vec::Stage& vectorStage = *vec::Stage::instance();
    const uint64_t revision = gpu::Engine::stage()->revision() + vectorStage.revision();
    if (std::exchange(shownRevision_, revision) == revision) {
        return false;
    }
    const SDL_Color background = premultiply(Host::BACKGROUND, 1);
    SDL_SetRenderDrawColor(renderer_.get(), background.r, background.g, background.b, background.a);
    SDL_RenderClear(renderer_.get());
    if (isAccelerated_) {
        gpu::Engine::draw(*this);
        if (!vectorStage.isBlank()) {
            const Rect changed = vectorStage.render();
            drawOverlay(vectorStage.picture(), changed);
        }
    } else {
        drawOverlay(captureScreen(), {0, 0, double(stage_.width), double(stage_.height)});
    }
    SDL_RenderPresent(renderer_.get());
    return true;
}

void WindowRenderer::drawTexture(gpu::Texture& texture, gpu::Smoothing smoothing, const gpu::Placement& placement)
{
    if (const Bitmap* bitmap = texture.bitmap()) {
        const auto copy = makeTexture(bitmap->width(), bitmap->height());
        SDL_UpdateTexture(copy.get(), nullptr, bitmap->pixels(), bitmap->width() * 4);
        SDL_SetTextureUserData(copy.get(), isOpaque(*bitmap) ? &opaqueMark : nullptr);
        texture.setUploaded(copy);
    }
    auto* uploaded = static_cast<SDL_Texture*>(texture.uploaded());
    const SDL_ScaleMode wanted = smoothing == gpu::Smoothing::none ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
    if (SDL_ScaleMode current; SDL_GetTextureScaleMode(uploaded, &current) == 0 && current != wanted) {
        SDL_RenderFlush(renderer_.get());
        SDL_SetTextureScaleMode(uploaded, wanted);
    }
    const bool blends = !isWhole(placement.alpha) || SDL_GetTextureUserData(uploaded) != &opaqueMark;
    SDL_SetTextureBlendMode(uploaded, blends ? premultiplied() : SDL_BLENDMODE_NONE);
    drawQuad(uploaded, {texture.width(), texture.height()}, WHITE, placement);
}

void WindowRenderer::fillRect(double width, double height, Color color, const gpu::Placement& placement)
{
    SDL_SetRenderDrawBlendMode(renderer_.get(), isWhole(placement.alpha) ? SDL_BLENDMODE_NONE : premultiplied());
    drawQuad(nullptr, {width, height}, color, placement);
}

std::shared_ptr<SDL_Texture> WindowRenderer::makeTexture(int width, int height) const
{
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) {
        fail("cannot make a texture");
    }
    SDL_SetTextureBlendMode(texture, isAccelerated_ ? premultiplied() : SDL_BLENDMODE_NONE);

    // A renderer takes its textures with it, and the game's may outlive the window.
    return {texture, [renderer = std::weak_ptr(renderer_)](SDL_Texture* unused) {
                if (!renderer.expired()) {
                    SDL_DestroyTexture(unused);
                }
            }};
}

void WindowRenderer::drawQuad(SDL_Texture* texture, Point size, Color color, const gpu::Placement& placement)
{
    static constexpr SDL_FPoint CORNERS[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    static constexpr int TRIANGLES[] = {0, 1, 2, 1, 3, 2};

    const SDL_Rect clip = wholePixels(placement.clip);
    if (SDL_RectEmpty(&clip)) {
        return;
    }
    SDL_Vertex vertices[std::size(CORNERS)];
    std::transform(std::begin(CORNERS), std::end(CORNERS), vertices, [&](SDL_FPoint corner) {
        const Point point = placement.matrix.apply(Point{corner.x * size.x, corner.y * size.y});
        return SDL_Vertex{{float(point.x), float(point.y)}, premultiply(color, placement.alpha), corner};
    });
    SDL_RenderSetClipRect(renderer_.get(), &clip);
    SDL_RenderGeometry(renderer_.get(), texture, vertices, std::size(vertices), TRIANGLES, std::size(TRIANGLES));
}

void WindowRenderer::drawOverlay(const Bitmap& picture, const Rect& changed)
{
    SDL_Rect region = wholePixels(changed);
    if (!overlay_) {
        overlay_ = makeTexture(stage_.width, stage_.height);
        region = {0, 0, stage_.width, stage_.height};
    }
    if (!SDL_RectEmpty(&region)) {
        const uint32_t* first = picture.pixels() + size_t(region.y) * picture.width() + region.x;
        SDL_UpdateTexture(overlay_.get(), &region, first, picture.width() * 4);
        overlayInk_ = isAccelerated_ ? inkedPart(picture) : SDL_Rect{0, 0, stage_.width, stage_.height};
    }
    // Clear pixels add nothing: only the part with ink in it is drawn, each frame.
    if (!SDL_RectEmpty(&overlayInk_)) {
        SDL_RenderSetClipRect(renderer_.get(), nullptr);
        SDL_RenderCopy(renderer_.get(), overlay_.get(), &overlayInk_, &overlayInk_);
    }
}

} // namespace platform
