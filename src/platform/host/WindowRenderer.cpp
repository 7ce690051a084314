#include "platform/host/WindowRenderer.h"

#include "platform/core/Log.h"
#include "platform/gpu/Engine.h"
#include "platform/gpu/Texture.h"
#include "platform/host/DepthVisual.h"
#include "platform/host/FrameChanges.h"
#include "platform/host/Host.h"
#include "platform/host/OpaqueCore.h"
#include "platform/host/ScreenContents.h"
#include "platform/vector/Stage.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr Color WHITE = 0xFFFFFF;

// The back buffer is trusted to keep the frames after this many were found there. The trial begins this many frames
// after the window opened, which leaves the launch alone.
constexpr int CHECKS_OF_BACK_BUFFER = 3;
constexpr int FRAMES_BEFORE_TRIAL = 120;

// Past this share of the stage, the whole frame is drawn.
constexpr double MOST_DRAWN_IN_PART = 0.5;

// Bilinear sampling and rounding may reach this many pixels past a quad's edges.
constexpr int QUAD_MARGIN = 1;

// Scaled with bilinear sampling, a pixel of the vector list reaches the window's pixels within this many of the stage's
// pixels from it; rounding takes one more of the window's.
constexpr int SAMPLED_MARGIN = 1;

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

// A picture uploaded, with what its pixels tell. A picture without a see-through pixel, drawn whole, needs no
// blending, and the software GL driver then skips reading back what lies under it; a picture that is opaque through in
// a part hides what changed under that part.
struct UploadedPicture {
    std::shared_ptr<SDL_Texture> texture;
    OpaqueCore core;
};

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
SDL_Rect pixelsOf(const Rect& rect)
{
    return {int(rect.x), int(rect.y), int(rect.width), int(rect.height)};
}

[[noreturn]] void fail(const std::string& what)
{
    throw std::runtime_error(what + ": " + SDL_GetError());
}

int areaOf(const std::vector<SDL_Rect>& regions)
{
    int area = 0;
    for (const SDL_Rect& region : regions) {
        area += region.w * region.h;
    }
    return area;
}

// The whole pixels that a quad with these corners may touch, within its clip.
SDL_Rect coveredBy(const SDL_Vertex (&corners)[4], const SDL_Rect& clip)
{
    double left = corners[0].position.x, right = left, top = corners[0].position.y, bottom = top;
    for (const SDL_Vertex& corner : corners) {
        left = std::min<double>(left, corner.position.x);
        right = std::max<double>(right, corner.position.x);
        top = std::min<double>(top, corner.position.y);
        bottom = std::max<double>(bottom, corner.position.y);
    }
    if (!std::isfinite(left + right + top + bottom)) {
        return clip;
    }
    const auto fromEdge = [](double edge, int least, int most) {
        return static_cast<int>(std::clamp(edge, double(least), double(most)));
    };
    const int x = fromEdge(std::floor(left) - QUAD_MARGIN, clip.x, clip.x + clip.w);
    const int y = fromEdge(std::floor(top) - QUAD_MARGIN, clip.y, clip.y + clip.h);
    return {x, y, fromEdge(std::ceil(right) + QUAD_MARGIN, clip.x, clip.x + clip.w) - x,
            fromEdge(std::ceil(bottom) + QUAD_MARGIN, clip.y, clip.y + clip.h) - y};
}

// While a frame is drawn, SDL's scale is set aside: the frame is drawn in the window's pixels, so that each clip is
// rounded to them once, in the same way for a part of the frame as for the whole.
class InWindowPixels {
public:
    InWindowPixels(SDL_Renderer* renderer, float& scale, SDL_Rect& view) : renderer_(renderer)
    {
        SDL_RenderGetScale(renderer, &scaleX_, &scaleY_);
        SDL_RenderSetScale(renderer, 1, 1);
        SDL_RenderGetViewport(renderer, &view);
        scale = scaleX_;
    }

    InWindowPixels(const InWindowPixels&) = delete;

    // SDL maps the mouse to the stage with its scale.
    ~InWindowPixels() { SDL_RenderSetScale(renderer_, scaleX_, scaleY_); }

private:
    SDL_Renderer* renderer_;
    float scaleX_ = 1;
    float scaleY_ = 1;
};

} // namespace

WindowRenderer::WindowRenderer(SDL_Window* window, StageSize stage, bool triesBackBuffer)
    : stage_(stage), keeping_(triesBackBuffer ? Keeping::onTrial : Keeping::inTexture)
{
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_Renderer* renderer = nullptr;
    {
        const DepthVisual depth(window);
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    }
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
    if (isAccelerated_ && triesBackBuffer) {
        partial_.emplace(window);
        if (partial_->isAvailable()) {
            keeping_ = Keeping::inBackBuffer;
        }
    }
}

void WindowRenderer::invalidate()
{
    shownRevision_.reset();
    isKept_ = false;
    presented_.reset();
}

bool WindowRenderer::present()
{
    vec::Stage& vectorStage = *vec::Stage::instance();
    const uint64_t revision = gpu::Engine::stage()->revision() + vectorStage.revision();
    if (std::exchange(shownRevision_, revision) == revision) {
        return false;
    }
    if (!isAccelerated_) {
        presentInSoftware();
        return true;
    }
    const InWindowPixels inWindowPixels(renderer_.get(), scale_, view_);

    quads_.clear();
    gpu::Engine::draw(*this);
    SDL_Rect overlayChanged{}, overlayShown{};
    if (!vectorStage.isBlank()) {
        overlayChanged = updateOverlay(vectorStage);
        overlayShown = overlayInk_;
    }

    const SDL_Rect whole{0, 0, view_.w, view_.h};
    testBackBuffer();
    const bool keeps = keepsFrames();
    const std::vector<SDL_Rect> changed = changedRegions(overlayChanged, overlayShown);
    const std::vector<SDL_Rect> regions = keeps && isKept_ ? changed : std::vector<SDL_Rect>{whole};
    const bool isWhole = regions.size() == 1 && SDL_RectEquals(&regions.front(), &whole);
    drawnShare_ = double(areaOf(regions)) / areaOf({whole});
    std::swap(lastQuads_, quads_);
    lastOverlayShown_ = overlayShown;
    isKept_ = keeps;
    keptView_ = view_;

    // The window goes on showing the kept frame; a window that was covered is drawn anew.
    if (regions.empty()) {
        return true;
    }
    const bool usesTexture = keeps && keeping_ == Keeping::inTexture;
    if (usesTexture) {
        SDL_SetRenderTarget(renderer_.get(), kept_.get());
    }
    for (const SDL_Rect& region : regions) {
        draw(lastQuads_, region, isWhole, overlayShown);
    }
    if (usesTexture) {
        SDL_SetRenderTarget(renderer_.get(), nullptr);
        SDL_RenderSetClipRect(renderer_.get(), nullptr);
        SDL_RenderCopy(renderer_.get(), kept_.get(), nullptr, nullptr);
    }
    // Only a frame unlike the one before it tells a back buffer that keeps its pixels from an older one.
    if (keeping_ == Keeping::onTrial && !changed.empty() && ++framesDrawn_ > FRAMES_BEFORE_TRIAL) {
        presented_ = readBack(nullptr);
    }
    show(regions, isWhole);
    return true;
}

// Shows the regions drawn, or the whole window.
void WindowRenderer::show(const std::vector<SDL_Rect>& regions, bool isWhole)
{
    if (!partial_ || !partial_->isAvailable() || keeping_ != Keeping::inBackBuffer) {
        SDL_RenderPresent(renderer_.get());
        return;
    }
    SDL_RenderFlush(renderer_.get());
    if (int width = 0, height = 0; isWhole && SDL_GetRendererOutputSize(renderer_.get(), &width, &height) == 0) {
        partial_->show({0, 0, width, height});
        return;
    }
    // Each part shown waits for the display: the rectangle that holds them all costs the least.
    SDL_Rect shown = regions.front();
    for (const SDL_Rect& region : regions) {
        SDL_UnionRect(&shown, &region, &shown);
    }
    partial_->show({shown.x + view_.x, shown.y + view_.y, shown.w, shown.h});
}

// Looks for the frame that was presented last in the back buffer, which keeps the frames once it was found there a
// few times. Anything else, such as an older frame, keeps them in a texture from then on.
void WindowRenderer::testBackBuffer()
{
    if (!presented_) {
        return;
    }
    const std::optional<Bitmap> back = readBack(nullptr);
    const size_t count = size_t(presented_->width()) * presented_->height();
    if (back && back->width() == presented_->width() && back->height() == presented_->height() &&
        std::equal(back->pixels(), back->pixels() + count, presented_->pixels())) {
        if (++backBufferChecks_ == CHECKS_OF_BACK_BUFFER) {
            log::debug("[WindowRenderer] the back buffer keeps the frame");
            keeping_ = Keeping::inBackBuffer;
            isKept_ = true;
        }
    } else {
        keeping_ = Keeping::inTexture;
    }
    presented_.reset();
}

// What to draw of a frame when the last one is kept: nothing, some regions, or the whole stage.
std::vector<SDL_Rect> WindowRenderer::changedRegions(const SDL_Rect& overlayChanged, const SDL_Rect& overlayShown) const
{
    std::vector<SDL_Rect> regions = framesDiffer(lastQuads_, quads_);
    regions.push_back(reachedInWindow(overlayChanged));
    if (!SDL_RectEquals(&overlayShown, &lastOverlayShown_)) {
        regions.push_back(reachedInWindow(overlayShown));
        regions.push_back(reachedInWindow(lastOverlayShown_));
    }
    regions = joinRegions(regions);
    const SDL_Rect whole{0, 0, view_.w, view_.h};
    return areaOf(regions) > MOST_DRAWN_IN_PART * areaOf({whole}) ? std::vector<SDL_Rect>{whole} : regions;
}

std::optional<Bitmap> WindowRenderer::keptFrame() const
{
    if (!isKept_) {
        return std::nullopt;
    }
    float scale = 1;
    SDL_Rect view{};
    const InWindowPixels inWindowPixels(renderer_.get(), scale, view);
    return readBack(kept_.get());
}

// From a texture, or else from the back buffer between the bars, in the window's pixels. None when the driver cannot
// read it.
std::optional<Bitmap> WindowRenderer::readBack(SDL_Texture* target) const
{
    Bitmap frame(keptView_.w, keptView_.h);
    SDL_SetRenderTarget(renderer_.get(), target);
    const int status =
        SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, frame.pixels(), keptView_.w * 4);
    SDL_SetRenderTarget(renderer_.get(), nullptr);
    return status == 0 ? std::optional(std::move(frame)) : std::nullopt;
}

void WindowRenderer::drawTexture(gpu::Texture& texture, gpu::Smoothing smoothing, const gpu::Placement& placement)
{
    if (const Bitmap* bitmap = texture.bitmap()) {
        const auto copy = std::make_shared<UploadedPicture>(
            UploadedPicture{makeTexture(bitmap->width(), bitmap->height(), SDL_TEXTUREACCESS_STATIC), {}});
        if (!copy->texture) {
            fail("cannot make a texture");
        }
        SDL_UpdateTexture(copy->texture.get(), nullptr, bitmap->pixels(), bitmap->width() * 4);
        copy->core = OpaqueCore::of(*bitmap);
        SDL_SetTextureUserData(copy->texture.get(), &copy->core);
        texture.setUploaded(std::shared_ptr<void>(copy, copy->texture.get()));
    }
    auto* uploaded = static_cast<SDL_Texture*>(texture.uploaded().get());
    const auto* core = static_cast<const OpaqueCore*>(SDL_GetTextureUserData(uploaded));
    const OpaqueCore shown = core && isWhole(placement.alpha) ? *core : OpaqueCore{};
    const SDL_ScaleMode scaling = smoothing == gpu::Smoothing::none ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
    addQuad(texture.uploaded(), shown.isWhole() ? SDL_BLENDMODE_NONE : premultiplied(), scaling,
            {texture.width(), texture.height()}, WHITE, placement, shown);
}

void WindowRenderer::fillRect(double width, double height, Color color, const gpu::Placement& placement)
{
    const bool isUnfaded = isWhole(placement.alpha);
    addQuad(nullptr, isUnfaded ? SDL_BLENDMODE_NONE : premultiplied(), SDL_ScaleModeNearest, {width, height}, color,
            placement, isUnfaded ? OpaqueCore::whole() : OpaqueCore{});
}

// Null when the driver cannot make one.
std::shared_ptr<SDL_Texture> WindowRenderer::makeTexture(int width, int height, SDL_TextureAccess access) const
{
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Texture* texture = SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, access, width, height);
    if (!texture) {
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, isAccelerated_ ? premultiplied() : SDL_BLENDMODE_NONE);

    // A renderer takes its textures with it, and the game's may outlive the window.
    return {texture, [renderer = std::weak_ptr(renderer_)](SDL_Texture* unused) {
                if (!renderer.expired()) {
                    SDL_DestroyTexture(unused);
                }
            }};
}

void WindowRenderer::addQuad(const std::shared_ptr<void>& texture, SDL_BlendMode blending, SDL_ScaleMode scaling,
                             Point size, Color color, const gpu::Placement& placement, const OpaqueCore& core)
{
    static constexpr SDL_FPoint CORNERS[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};

    const SDL_Rect stage{0, 0, stage_.width, stage_.height};
    SDL_Rect clip;
    if (const SDL_Rect wanted = wholePixels(placement.clip); !SDL_IntersectRect(&wanted, &stage, &clip)) {
        return;
    }
    DrawnQuad quad{.texture = texture,
                   .shown = static_cast<SDL_Texture*>(texture.get()),
                   .blending = blending,
                   .scaling = scaling,
                   .clip = inWindow(clip)};
    std::transform(std::begin(CORNERS), std::end(CORNERS), quad.corners, [&](SDL_FPoint corner) {
        const Point point = placement.matrix.apply(Point{corner.x * size.x, corner.y * size.y});
        return SDL_Vertex{
            {float(point.x) * scale_, float(point.y) * scale_}, premultiply(color, placement.alpha), corner};
    });
    quad.covered = coveredBy(quad.corners, quad.clip);
    quad.hides = core.paintedBy(quad.corners, quad.clip);
    quads_.push_back(std::move(quad));
}

// The window's pixels of a clip given in the stage's, each figure rounded down, as SDL rounds a clip that it scales.
SDL_Rect WindowRenderer::inWindow(const SDL_Rect& clip) const
{
    const double scale = scale_;
    return {int(std::floor(clip.x * scale)), int(std::floor(clip.y * scale)), int(std::floor(clip.w * scale)),
            int(std::floor(clip.h * scale))};
}

// The window's pixels that the stage's pixels reach, the vector list being scaled with bilinear sampling.
SDL_Rect WindowRenderer::reachedInWindow(const SDL_Rect& stagePixels) const
{
    if (scale_ == 1 || SDL_RectEmpty(&stagePixels)) {
        return stagePixels;
    }
    const double scale = scale_;
    const int left = int(std::floor((stagePixels.x - SAMPLED_MARGIN) * scale)) - SAMPLED_MARGIN;
    const int top = int(std::floor((stagePixels.y - SAMPLED_MARGIN) * scale)) - SAMPLED_MARGIN;
    const int right = int(std::ceil((stagePixels.x + stagePixels.w + SAMPLED_MARGIN) * scale)) + SAMPLED_MARGIN;
    const int bottom = int(std::ceil((stagePixels.y + stagePixels.h + SAMPLED_MARGIN) * scale)) + SAMPLED_MARGIN;
    SDL_Rect reached{left, top, right - left, bottom - top};
    const SDL_Rect whole{0, 0, view_.w, view_.h};
    SDL_IntersectRect(&reached, &whole, &reached);
    return reached;
}

// Keeps the frame where the back buffer or a texture can hold it.
bool WindowRenderer::keepsFrames()
{
    if (keeping_ == Keeping::onTrial || !canKeep_) {
        kept_.reset();
        return false;
    }
    if (keeping_ == Keeping::inBackBuffer && !SDL_RectEquals(&keptView_, &view_)) {
        isKept_ = false;
    }
    int width = 0, height = 0;
    if (keeping_ == Keeping::inTexture &&
        (!kept_ || SDL_QueryTexture(kept_.get(), nullptr, nullptr, &width, &height) != 0 || width != view_.w ||
         height != view_.h)) {
        kept_ = makeTexture(view_.w, view_.h, SDL_TEXTUREACCESS_TARGET);
        if (!kept_) {
            log::warning("[WindowRenderer] cannot keep the frame, so each is drawn whole: {}", SDL_GetError());
            canKeep_ = false;
            return false;
        }
        SDL_SetTextureBlendMode(kept_.get(), SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(kept_.get(), SDL_ScaleModeNearest);
        isKept_ = false;
    }
    return true;
}

// What lies under the stage, and in the bars.
void WindowRenderer::useGroundColour()
{
    const SDL_Color background = premultiply(Host::BACKGROUND, 1);
    SDL_SetRenderDrawColor(renderer_.get(), background.r, background.g, background.b, background.a);
}

// The whole window, bars and all.
void WindowRenderer::clearWindow()
{
    useGroundColour();
    SDL_RenderSetClipRect(renderer_.get(), nullptr);
    SDL_RenderClear(renderer_.get());
}

// Draws the part of the frame within the region, and over it the part of the overlay within its rectangle. A whole
// frame clears the bars too.
void WindowRenderer::draw(const std::vector<DrawnQuad>& quads, const SDL_Rect& region, bool isWhole,
                          const SDL_Rect& overlay)
{
    if (isWhole) {
        clearWindow();
    } else {
        useGroundColour();
        SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_NONE);
        SDL_RenderSetClipRect(renderer_.get(), &region);
        SDL_RenderFillRect(renderer_.get(), &region);
    }
    for (const DrawnQuad& quad : quads) {
        drawQuad(quad, region);
    }

    // Clear pixels add nothing: only the part of the vector list with ink in it is laid over the frame.
    const SDL_Rect shown = inWindow(overlay);
    if (SDL_Rect inked; SDL_IntersectRect(&shown, &region, &inked)) {
        const SDL_FRect placed{float(overlay.x) * scale_, float(overlay.y) * scale_, float(overlay.w) * scale_,
                               float(overlay.h) * scale_};
        SDL_RenderSetClipRect(renderer_.get(), &inked);
        SDL_RenderCopyF(renderer_.get(), overlay_.get(), &overlay, &placed);
    }
}

void WindowRenderer::drawQuad(const DrawnQuad& quad, const SDL_Rect& region)
{
    static constexpr int TRIANGLES[] = {0, 1, 2, 1, 3, 2};

    SDL_Rect clip;
    if (!SDL_HasIntersection(&quad.covered, &region) || !SDL_IntersectRect(&quad.clip, &region, &clip)) {
        return;
    }
    if (quad.shown) {
        if (SDL_ScaleMode current; SDL_GetTextureScaleMode(quad.shown, &current) == 0 && current != quad.scaling) {
            SDL_RenderFlush(renderer_.get());
            SDL_SetTextureScaleMode(quad.shown, quad.scaling);
        }
        SDL_SetTextureBlendMode(quad.shown, quad.blending);
    } else {
        SDL_SetRenderDrawBlendMode(renderer_.get(), quad.blending);
    }
    SDL_RenderSetClipRect(renderer_.get(), &clip);
    SDL_RenderGeometry(renderer_.get(), quad.shown, quad.corners, int(std::size(quad.corners)), TRIANGLES,
                       int(std::size(TRIANGLES)));
}

// Brings the overlay up to date with the stage's picture, and gives the part of it that changed.
SDL_Rect WindowRenderer::updateOverlay(vec::Stage& stage)
{
    if (makeOverlay()) {
        stage.repaintWhole();
    }
    stage.render();
    std::optional<vec::Patch> patch = stage.takePatch();
    if (!patch || !patch->pixels.hasPixels()) {
        return {};
    }
    const SDL_Rect area = pixelsOf(patch->area);
    SDL_UpdateTexture(overlay_.get(), &area, patch->pixels.pixels(), patch->pixels.width() * 4);
    overlayInk_ = pixelsOf(stage.inked());
    const SDL_Rect changed = wholePixels(patch->changed);
    stage.giveBack(std::move(*patch));
    return changed;
}

// Whether the overlay is new: its pixels are then to be given whole.
bool WindowRenderer::makeOverlay()
{
    if (overlay_) {
        return false;
    }
    overlay_ = makeTexture(stage_.width, stage_.height, SDL_TEXTUREACCESS_STATIC);
    if (!overlay_) {
        fail("cannot make a texture");
    }
    return true;
}

// Without OpenGL the frame is made whole in software each time.
void WindowRenderer::presentInSoftware()
{
    makeOverlay();
    const Bitmap screen = captureScreen();
    SDL_UpdateTexture(overlay_.get(), nullptr, screen.pixels(), screen.width() * 4);
    overlayInk_ = {0, 0, stage_.width, stage_.height};
    clearWindow();
    SDL_RenderCopy(renderer_.get(), overlay_.get(), nullptr, nullptr);
    SDL_RenderPresent(renderer_.get());
    drawnShare_ = 1;
}

} // namespace platform
