#include "platform/host/WindowRenderer.h"
#include "drive/ChildProcess.h"
#include "platform/core/Packed.h"
#include "platform/gpu/Engine.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/Quad.h"
#include "platform/host/DepthVisual.h"
#include "platform/vector/Shape.h"
#include "platform/vector/Stage.h"
#include "support/Present.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

// After the test library, whose type names the display's macros (None) would change.
#include <SDL_opengl.h>
#include <SDL_syswm.h>
#include <X11/Xutil.h>

#include <unistd.h>

#include <thread>

using namespace platform;
using drive::ChildProcess;

namespace {

constexpr StageSize SIZE{240, 320};

// A half-clear disc with soft edges, so that blending and bilinear sampling show in every pixel of its rim.
std::shared_ptr<gpu::Texture> disc(int side, Color color)
{
    auto bitmap = std::make_shared<Bitmap>(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const double distance = std::hypot(x + 0.5 - side / 2.0, y + 0.5 - side / 2.0) / (side / 2.0);
            const auto alpha = static_cast<uint32_t>(std::clamp(1 - distance, 0.0, 1.0) * 0xFF);
            const auto channel = [&](int shift) { return ((color >> shift & 0xFF) * alpha / 0xFF) << shift; };
            bitmap->pixels()[y * side + x] = alpha << 24 | channel(16) | channel(8) | channel(0);
        }
    }
    return gpu::Texture::fromBitmap(bitmap);
}

// A picture that is opaque but for a soft rim of two pixels and its corners, as a window's is.
std::shared_ptr<gpu::Texture> card(int width, int height, Color color)
{
    constexpr int RIM = 2;
    auto bitmap = std::make_shared<Bitmap>(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int inside = std::min({x, y, width - 1 - x, height - 1 - y});
            const bool isCorner = std::min(x, width - 1 - x) < RIM && std::min(y, height - 1 - y) < RIM;
            const uint32_t alpha = isCorner ? 0 : inside < RIM ? 0x80 : 0xFF;
            const auto channel = [&](int shift) { return ((color >> shift & 0xFF) * alpha / 0xFF) << shift; };
            bitmap->pixels()[y * width + x] = alpha << 24 | channel(16) | channel(8) | channel(0);
        }
    }
    return gpu::Texture::fromBitmap(bitmap);
}

// Tiles on a ground, a bobbing arrow, a clipped panel, a veil on the vector list, and a disc under a card. Each step
// changes a little of it, as the game does from frame to frame.
class Scene {
public:
    // The step that moves the disc within what the card hides.
    static constexpr int HIDDEN_STEP = 12;

    Scene()
    {
        root_->addChild(gpu::Quad::create(SIZE.width, SIZE.height, 0x10665F));
        for (int index = 0; index < 6; ++index) {
            tiles_.push_back(gpu::Quad::create(50, 50, 0xF9BC3C + index * 0x101030));
            tiles_.back()->setPosition(20 + index * 30, 60 + index * 25);
            tiles_.back()->setAlpha(0.8);
            root_->addChild(tiles_.back());
        }
        panel_->setClipRect(Rect{0, 0, 100, 60});
        panel_->setPosition(120, 240);
        panel_->addChild(gpu::Image::create(disc(90, 0x2F8FD6)));
        root_->addChild(panel_);
        arrow_->setPosition(30.25, 20);
        root_->addChild(arrow_);
        hidden_->setPosition(180, 18);
        root_->addChild(hidden_);
        const auto cover = gpu::Image::create(card(70, 44, 0xF0E0C0));
        cover->setPosition(160, 6);
        root_->addChild(cover);
        gpu::Engine::setRoot(root_);

        veil_->addCircle({60, 260}, 30, {0xFFFFFF, 0.5});
        vec::Stage::instance()->addChild(veil_);
    }

    ~Scene() { veil_->removeFromParent(); }

    // Gives false after the last step.
    bool step(int index)
    {
        const std::vector<std::function<void()>> steps = {
            [&] { arrow_->setY(arrow_->y() + 2.6); },
            [&] { arrow_->setY(arrow_->y() - 1.3); },
            [&] { tiles_[2]->removeFromParent(); },
            [&] { root_->addChildAt(tiles_[2], 3); },
            [&] { tiles_[1]->bringToFront(); },
            [&] { tiles_[4]->setAlpha(0.4); },
            [&] {
                arrow_->setRotation(0.3);
                arrow_->setScale(1.37);
            },
            [&] { panel_->setClipWidth(70); },
            [&] { veil_->setX(12); },
            [&] { veil_->removeFromParent(); },
            [&] { tiles_[0]->setPosition(150, 200); },
            [&] { vec::Stage::instance()->addChild(veil_); },
            [&] { hidden_->setX(190.5); },
            [&] { hidden_->setX(212.5); },
            [&] { hidden_->setY(40); },
        };
        if (index >= int(steps.size())) {
            return false;
        }
        steps[index]();
        return true;
    }

private:
    std::shared_ptr<gpu::Sprite> root_ = gpu::Sprite::create();
    std::vector<std::shared_ptr<gpu::Quad>> tiles_;
    std::shared_ptr<gpu::Sprite> panel_ = gpu::Sprite::create();
    std::shared_ptr<gpu::Image> arrow_ = gpu::Image::create(disc(24, 0xE04040));
    std::shared_ptr<gpu::Image> hidden_ = gpu::Image::create(disc(16, 0x40E040));
    std::shared_ptr<vec::Shape> veil_ = vec::Shape::create();
};

class WindowRendererTest : public testing::Test {
protected:
    WindowRendererTest()
    {
        ::setenv("SDL_VIDEODRIVER", "x11", 1);
        ::setenv("SDL_RENDER_DRIVER", "opengl", 1);
        ::setenv("DISPLAY", (":" + support::present(display_.channel().readLine())).c_str(), 1);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            throw std::runtime_error(SDL_GetError());
        }
        window_ = SDL_CreateWindow("frames", 0, 0, SIZE.width, SIZE.height, 0);
        renderer_.emplace(window_, SIZE, false);
        gpu::Engine::setStageSize(SIZE.width, SIZE.height);
        vec::Stage::instance()->setStageSize(SIZE.width, SIZE.height);
    }

    ~WindowRendererTest() override
    {
        renderer_.reset();
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // Made by the set-up, and again by a test that wants the other kind.
    WindowRenderer& renderer()
    {
        if (!renderer_) {
            throw std::logic_error("the test has no renderer");
        }
        return *renderer_;
    }

    // Each frame of the scene, drawn in part or whole, and the shares of the stage that were drawn.
    std::pair<std::vector<Bitmap>, std::vector<double>> framesOfScene(bool inPart)
    {
        std::pair<std::vector<Bitmap>, std::vector<double>> frames;
        Scene scene;
        for (int step = 0; step == 0 || scene.step(step - 1); ++step) {
            if (!inPart) {
                renderer().invalidate();
            }
            EXPECT_TRUE(renderer().present()) << step;
            frames.first.push_back(support::present(renderer().keptFrame()));
            frames.second.push_back(renderer().drawnShare());
        }
        return frames;
    }

    // Waits for the window to take a size that it was given.
    void resize(StageSize size)
    {
        SDL_SetWindowSize(window_, size.width, size.height);
        int width = 0, height = 0;
        for (int attempt = 0; attempt < 100 && (width != size.width || height != size.height); ++attempt) {
            SDL_PumpEvents();
            SDL_GetWindowSize(window_, &width, &height);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        renderer().invalidate();
    }

    // A renderer that keeps the frame in the back buffer, once a drifting tile has shown that the driver keeps it
    // there, unless it can show parts of it from the outset.
    void keepInBackBuffer()
    {
        renderer_.emplace(window_, SIZE);
        const auto tile = gpu::Quad::create(20, 20, 0xFFFFFF);
        gpu::Engine::setRoot(gpu::Sprite::create());
        gpu::Engine::root()->addChild(tile);
        for (int frame = 0; frame < 200 && !renderer_->keepsInBackBuffer(); ++frame) {
            tile->setX(frame % 100);
            renderer_->present();
        }
        ASSERT_TRUE(renderer_->keepsInBackBuffer());
    }

    // What the window shows, read from the display, between the bars that surround a frame of the size given.
    Bitmap shownInWindow(int width, int height) const
    {
        SDL_SysWMinfo system;
        SDL_VERSION(&system.version);
        EXPECT_TRUE(SDL_GetWindowWMInfo(window_, &system));
        int windowWidth = 0, windowHeight = 0;
        SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
        XImage* image = XGetImage(system.info.x11.display, system.info.x11.window, (windowWidth - width) / 2,
                                  (windowHeight - height) / 2, width, height, AllPlanes, ZPixmap);
        Bitmap shown(width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                shown.pixels()[y * width + x] = 0xFF000000 | XGetPixel(image, x, y);
            }
        }
        XDestroyImage(image);
        return shown;
    }

    ChildProcess display_{[](ChildProcess::Channel& channel) {
        ::dup2(channel.socket(), STDOUT_FILENO);
        return ::execlp("Xvfb", "Xvfb", "-displayfd", "1", "-screen", "0", "640x800x24", "-nocursor", "-nolisten",
                        "tcp", nullptr);
    }};
    SDL_Window* window_ = nullptr;
    std::optional<WindowRenderer> renderer_;
};

// The index of the first pixel in which two frames differ, or their size.
size_t firstDifference(const Bitmap& one, const Bitmap& other)
{
    if (one.width() != other.width() || one.height() != other.height()) {
        return 0;
    }
    const size_t count = size_t(one.width()) * one.height();
    return std::mismatch(one.pixels(), one.pixels() + count, other.pixels()).first - one.pixels();
}

TEST_F(WindowRendererTest, DrawsInPartTheSamePixelsAsAWholeFrame)
{
    // At the stage's size, scaled down between bars, and scaled up; the frame kept in a texture, then in the back
    // buffer.
    for (const StageSize window : {SIZE, StageSize{190, 260}, StageSize{360, 480}}) {
        for (const bool inBackBuffer : {false, true}) {
            const std::string label =
                fmt::format("at {}x{}, in the back buffer: {}, frame ", window.width, window.height, inBackBuffer);
            resize(window);
            if (inBackBuffer) {
                keepInBackBuffer();
            } else {
                renderer_.emplace(window_, SIZE, false);
            }
            const auto [inPart, drawnInPart] = framesOfScene(true);
            const auto [whole, drawnWhole] = framesOfScene(false);
            ASSERT_EQ(inPart.size(), whole.size());
            for (size_t frame = 0; frame < whole.size(); ++frame) {
                const Bitmap& picture = whole[frame];
                EXPECT_EQ(firstDifference(inPart[frame], picture), size_t(picture.width()) * picture.height())
                    << label << frame;
                EXPECT_EQ(drawnWhole[frame], 1);
            }

            // A new scene is drawn whole; a small change after it is drawn alone, and none where it is hidden.
            EXPECT_EQ(drawnInPart.front(), 1) << label;
            EXPECT_EQ(drawnInPart[Scene::HIDDEN_STEP + 1], 0) << label;
            EXPECT_GT(drawnInPart[Scene::HIDDEN_STEP + 2], 0) << label;
            EXPECT_LT(drawnInPart[1], 0.05) << label;
            EXPECT_LT(*std::max_element(drawnInPart.begin() + 1, drawnInPart.end()), 0.5) << label;
        }
    }
}

// The renderer takes packed pixels up in the first frame that shows them, as it would the bitmap that was packed, and
// lets go of them there.
TEST_F(WindowRendererTest, TakesUpPackedPixelsAsTheBitmapThatWasPacked)
{
    const Bitmap pixels = *disc(90, 0x2F8FD6)->bitmap();
    const auto frameOf = [&](const std::shared_ptr<gpu::Texture>& texture) {
        gpu::Engine::setRoot(gpu::Sprite::create());
        const auto image = gpu::Image::create(texture);
        image->setPosition(13, 17);
        gpu::Engine::root()->addChild(image);
        renderer().invalidate();
        EXPECT_TRUE(renderer().present());
        return support::present(renderer().keptFrame());
    };
    const Bitmap plain = frameOf(gpu::Texture::fromBitmap(std::make_shared<Bitmap>(pixels)));
    const auto packed = gpu::Texture::fromPacked(
        Packed(std::as_bytes(std::span(pixels.pixels(), size_t(pixels.width()) * pixels.height()))), pixels.width(),
        pixels.height());
    const Bitmap unpacked = frameOf(packed);
    EXPECT_EQ(firstDifference(unpacked, plain), size_t(plain.width()) * plain.height());
    EXPECT_EQ(packed->heldBytes(), 0);
    EXPECT_NE(packed->uploaded(), nullptr);
}

// SDL's renderer draws without a depth test; the context keeps a depth buffer, of the 16 bits that SDL asks for.
TEST_F(WindowRendererTest, MakesAContextWithADepthBufferOf16Bits)
{
    using GetIntegers = void (*)(GLenum, GLint*);
    for (const bool triesBackBuffer : {false, true}) {
        renderer_.emplace(window_, SIZE, triesBackBuffer);
        EXPECT_TRUE(renderer().present());
        const auto getIntegers = reinterpret_cast<GetIntegers>(SDL_GL_GetProcAddress("glGetIntegerv"));
        ASSERT_NE(SDL_GL_GetCurrentContext(), nullptr);
        ASSERT_NE(getIntegers, nullptr);
        GLint depth = -1, stencil = -1;
        getIntegers(GL_DEPTH_BITS, &depth);
        getIntegers(GL_STENCIL_BITS, &stencil);
        EXPECT_EQ(depth, 16) << "trying the back buffer: " << triesBackBuffer;
        EXPECT_EQ(stencil, 0) << "trying the back buffer: " << triesBackBuffer;
    }

    // A visual that the user asked for stands.
    renderer_.reset();
    SDL_SetHint(SDL_HINT_VIDEO_X11_WINDOW_VISUALID, "");
    const DepthVisual shallow(window_);
    ASSERT_NE(shallow.visual(), 0);
    const std::string asked = SDL_GetHint(SDL_HINT_VIDEO_X11_WINDOW_VISUALID);
    EXPECT_EQ(asked, std::to_string(shallow.visual()));
    EXPECT_EQ(DepthVisual(window_).visual(), 0);
    SDL_SetHint(SDL_HINT_VIDEO_X11_WINDOW_VISUALID, "");
}

TEST_F(WindowRendererTest, TheWindowShowsEachFrameDrawnInPart)
{
    for (const StageSize window : {SIZE, StageSize{190, 260}}) {
        resize(window);
        keepInBackBuffer();
        Scene scene;
        for (int step = 0; step == 0 || scene.step(step - 1); ++step) {
            renderer_->present();
            const Bitmap kept = renderer_->keptFrame().value();
            const Bitmap shown = shownInWindow(kept.width(), kept.height());
            EXPECT_EQ(firstDifference(shown, kept), size_t(kept.width()) * kept.height())
                << window.width << "x" << window.height << ", frame " << step;
        }
    }
}

} // namespace
