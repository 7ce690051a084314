#pragma once

#include "platform/core/Bitmap.h"
#include "platform/gpu/Renderer.h"
#include "platform/host/DrawnQuad.h"
#include "platform/host/HostOptions.h"
#include "platform/host/OpaqueCore.h"
#include "platform/host/PartialPresent.h"

#include <SDL.h>

#include <memory>
#include <optional>
#include <vector>

namespace platform::vec {
class Stage;
}

namespace platform {

// Shows both display trees in a window, scaled to fit between bars.
//
// The frame is kept, at whatever size the window shows it, and each frame draws again only the part of it where
// something changed: what the quads of the two frames and the vector list tell. The frame is drawn in the window's
// own pixels, each part clipped as the whole would be, so that a part comes out as it would in the whole frame. The
// whole frame is drawn when much of it changed, and after invalidate().
//
// Where the driver can show a part of the back buffer without swapping it, the frame stays there, and only what
// changed is shown. Elsewhere, many drivers leave the back buffer as it was after a present, which then keeps the
// frame: the first frames are drawn whole while the back buffer is put to the test. Where it fails, the frame is
// kept in a texture of its own and copied to the window each time.
class WindowRenderer : private gpu::Renderer {
public:
    // Throws std::runtime_error when the window cannot be drawn to. Without trust in the back buffer, the frame is
    // kept in a texture from the outset.
    WindowRenderer(SDL_Window* window, StageSize stage, bool triesBackBuffer = true);

    // Does nothing, and gives false, when nothing has changed since the last call, unless invalidate() was called.
    bool present();

    // The next present() draws the whole frame.
    void invalidate();

    // The share of the stage that the last present() drew: 1 for a whole frame.
    double drawnShare() const { return drawnShare_; }

    // The kept frame as the window shows it, bars aside, read back; none while no frame is kept.
    std::optional<Bitmap> keptFrame() const;

    // Whether the frame is kept in the window's back buffer, in place of a texture.
    bool keepsInBackBuffer() const { return keeping_ == Keeping::inBackBuffer; }

private:
    void drawTexture(gpu::Texture& texture, gpu::Smoothing smoothing, const gpu::Placement& placement) override;
    void fillRect(double width, double height, Color color, const gpu::Placement& placement) override;

    std::shared_ptr<SDL_Texture> makeTexture(int width, int height, SDL_TextureAccess access) const;
    void addQuad(const std::shared_ptr<void>& texture, SDL_BlendMode blending, SDL_ScaleMode scaling, Point size,
                 Color color, const gpu::Placement& placement, const OpaqueCore& core);
    SDL_Rect inWindow(const SDL_Rect& clip) const;
    SDL_Rect reachedInWindow(const SDL_Rect& stagePixels) const;
    bool keepsFrames();
    void testBackBuffer();
    std::optional<Bitmap> readBack(SDL_Texture* target) const;
    std::vector<SDL_Rect> changedRegions(const SDL_Rect& overlayChanged, const SDL_Rect& overlayShown) const;
    void draw(const std::vector<DrawnQuad>& quads, const SDL_Rect& region, bool isWhole, const SDL_Rect& overlay);
    void drawQuad(const DrawnQuad& quad, const SDL_Rect& region);
    void useGroundColour();
    void clearWindow();
    SDL_Rect updateOverlay(vec::Stage& stage);
    bool makeOverlay();
    void show(const std::vector<SDL_Rect>& regions, bool isWhole);
    void presentInSoftware();

    StageSize stage_;
    std::shared_ptr<SDL_Renderer> renderer_;
    std::optional<PartialPresent> partial_;

    // How the stage lies in the window while a frame is drawn: its scale, and the rectangle between the bars in the
    // window's pixels. Every place that is drawn is given within that rectangle.
    float scale_ = 1;
    SDL_Rect view_{};

    // The rectangle of the kept frame; another one is drawn whole.
    SDL_Rect keptView_{};

    // Without OpenGL there is no premultiplied blending. The whole picture is then made in software.
    bool isAccelerated_ = false;

    // What was drawn in software: the vector list, or else everything.
    std::shared_ptr<SDL_Texture> overlay_;
    SDL_Rect overlayInk_{};
    std::optional<uint64_t> shownRevision_;

    // The quads of the frame being made and of the last, in the window's pixels; where the vector list, in the
    // stage's pixels, was laid over the last.
    std::vector<DrawnQuad> quads_;
    std::vector<DrawnQuad> lastQuads_;
    SDL_Rect lastOverlayShown_{};

    enum class Keeping { onTrial, inBackBuffer, inTexture };
    Keeping keeping_;

    // The frame kept apart from the window; null while it is not. A driver that cannot draw into a texture keeps none.
    std::shared_ptr<SDL_Texture> kept_;
    bool canKeep_ = true;
    bool isKept_ = false;

    // On trial: the last frame as it was drawn, to be found in the back buffer after it was presented.
    std::optional<Bitmap> presented_;
    int backBufferChecks_ = 0;
    int framesDrawn_ = 0;
    double drawnShare_ = 1;
};

} // namespace platform
