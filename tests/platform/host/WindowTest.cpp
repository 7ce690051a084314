/*
 * Puts one small scene on screen twice, in a real window on a virtual X display and in the
 * headless driver, and requires the same picture from both. The display and the window run as
 * child processes, and the parent follows them through the lines they write to their channels. The
 * order matters: the display reports its number, DISPLAY is set from it, and only then does the
 * window start. The parent sends input once the scene says it is shown. A separate test starts the
 * program with bad options and expects a single line of complaint.
 */
#include "drive/ChildProcess.h"
#include "drive/Driver.h"
#include "platform/core/Clock.h"
#include "platform/core/Files.h"
#include "platform/core/Frames.h"
#include "platform/gpu/Engine.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/Quad.h"
#include "platform/host/Application.h"
#include "platform/host/WindowHost.h"
#include "platform/tween/Tween.h"
#include "platform/vector/Clip.h"
#include "platform/vector/ClipLibrary.h"
#include "platform/vector/Rasterize.h"
#include "platform/vector/Shape.h"
#include "platform/vector/Stage.h"
#include "support/Present.h"
#include "support/Shell.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <unistd.h>

#include <csignal>
#include <cstring>
#include <thread>

using namespace platform;
using drive::ChildProcess;
using support::runShell;
using testing::HasSubstr;

namespace {

// The display, the window and the headless host all take this size, since the pictures are
// compared pixel by pixel at equal indexes.
constexpr StageSize SIZE{320, 480};

constexpr std::string_view CARD = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 120 60">
  <rect width="120" height="60" rx="14" fill="#f9bc3c"/>
  <text data-name="$text" data-box="0 0 120 60" x="60" y="40" font-size="28" text-anchor="middle" fill="#ffffff"
        stroke="#66365a" stroke-width="6">Word</text>
</svg>)";

// A card on the GPU layer that follows a drag and then slides 100 down, behind a veil on the vector list.
class Scene : public Owner {
public:
    explicit Scene(std::function<void(const std::string&)> tell) : tell_(std::move(tell))
    {
        // The card's 120 by 60 view box scaled by 1.5 fills the 180 by 90 bitmap exactly. The clip
        // must already be in the library's folder, so the fixture sets that folder before a Scene
        // is built.
        card_ = gpu::Image::create(
            gpu::Texture::fromBitmap(vec::rasterize(*vec::Clip::create("card"), 180, 90, Matrix::scaling(1.5))));
        card_->setAlpha(0.9);
        card_->touched.add({this, &Scene::onTouch});
        const auto layer = gpu::Sprite::create();
        // After the drag the card reaches from x 100 to 280, so the clip at 250 cuts its right
        // edge and the comparison covers clipping too.
        layer->setClipRect(Rect{0, 0, 250, 400});
        layer->addChild(gpu::Quad::create(SIZE.width, SIZE.height, 0x10665F));
        layer->addChild(card_);
        // The parent waits for this word before it sends input.
        gpu::Engine::setRoot(layer, say("shown"));

        const auto veil = vec::Shape::create();
        // The circle covers y 250 to 350 and the card comes to rest at y 250 to 340, so the two
        // overlap and blending between the vector list and the GPU layer is compared as well.
        veil->addCircle({100, 300}, 50, {0x2FC6D6, 0.5});
        vec::Stage::instance()->addChild(veil);

        Application& application = Application::instance();
        application.backPressed.add(say("back"));
        application.exiting.add(say("exiting"));
        application.invoked.add({this, [this](const std::vector<std::string>& links) { tell_(links.at(0)); }});
    }

private:
    // The word is captured by value because the callback runs long after this call has returned.
    Callback<> say(const std::string& word)
    {
        return {this, [this, word] { tell_(word); }};
    }

    void onTouch(const gpu::Touch& touch)
    {
        if (touch.phase == gpu::TouchPhase::moved) {
            card_->setPosition(card_->position() + touch.movementIn(*card_->parent()));
        } else if (touch.phase == gpu::TouchPhase::ended) {
            // The text is built when the touch ends, not when the tween does. That is enough, as
            // the tween moves only y and leaves x alone.
            Tween::to(this, card_, 0.3).y(card_->y() + 100).onComplete(say(fmt::format("at {}", card_->x())));
        }
    }

    std::function<void(const std::string&)> tell_;
    std::shared_ptr<gpu::Image> card_;
};

// The parameter is the name of the SDL render driver that the window uses.
class WindowTest : public testing::TestWithParam<const char*>, public Owner {
protected:
    // The environment set here is inherited by the child processes, so it has to be complete
    // before a test starts one.
    WindowTest()
    {
        std::filesystem::create_directory(folder.path() / "art");
        writeFileAtomically(folder.path() / "art/card.svg", CARD);
        vec::ClipLibrary::setFolder(folder.path() / "art");
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        ::setenv("SDL_VIDEODRIVER", "x11", 1);
        ::setenv("SDL_RENDER_DRIVER", GetParam(), 1);
        ::setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    }

    // Turns the child into Xvfb. "-displayfd 1" makes it write its display number to standard
    // output, which dup2 has pointed at the channel, and "-fbdir" keeps the screen in a file that
    // pixelsUnlike() reads. execlp returns only if it fails.
    int runDisplay(ChildProcess::Channel& channel) const
    {
        const std::string screen = fmt::format("{}x{}x24", SIZE.width, SIZE.height);
        ::dup2(channel.socket(), STDOUT_FILENO);
        return ::execlp("Xvfb", "Xvfb", "-displayfd", "1", "-screen", "0", screen.c_str(), "-fbdir",
                        folder.path().c_str(), "-nocursor", "-noreset", "-nolisten", "tcp", nullptr);
    }

    int runScene(ChildProcess::Channel& channel)
    {
        // Every test starts on a stepped clock, which a window does not step.
        Frames::entered().add({this, [] { Clock::step(Clock::FRAME_MICROS); }});
        // Empty until runInWindow calls back, because the scene needs a running application.
        // Declared out here, it lives until the window has closed.
        std::optional<Scene> scene;
        const auto tell = [&](const std::string& line) { channel.writeLine(line); };
        return runInWindow({.dataDir = folder.path() / "data", .size = SIZE}, [&] { scene.emplace(tell); });
    }

    // The display keeps its pixels at the end of this file.
    int pixelsUnlike(const Bitmap& picture) const
    {
        const std::string dump = support::present(readFile(folder.path() / "Xvfb_screen0"));
        std::vector<uint32_t> shown(size_t(SIZE.width) * SIZE.height);
        // Counts back from the end of the dump, 320 x 480 x 4 = 614,400 bytes, so the length of
        // what precedes the pixels does not matter.
        std::memcpy(shown.data(), dump.data() + dump.size() - shown.size() * 4, shown.size() * 4);

        int count = 0;
        for (size_t index = 0; index < shown.size(); ++index) {
            const auto differs = [&](int shift) {
                // Compares one 8-bit channel and lets a difference of up to 2 pass, which leaves
                // room for rounding between renderers.
                return std::abs(int(shown[index] >> shift & 0xFF) - int(picture.pixels()[index] >> shift & 0xFF)) > 2;
            };
            // A pixel counts once however many of its channels differ. The top byte is not
            // compared.
            count += differs(0) || differs(8) || differs(16);
        }
        return count;
    }

    TemporaryFolder folder;
};

TEST_P(WindowTest, ShowsWhatTheHeadlessHostShowsAndHearsTheDesktop)
{
    ChildProcess display([this](auto& channel) { return runDisplay(channel); });
    ::setenv("DISPLAY", (":" + support::present(display.channel().readLine())).c_str(), 1);
    // Declared after the display, so it is destroyed first and does not lose its screen while
    // running.
    ChildProcess window([this](auto& channel) { return runScene(channel); });
    ASSERT_EQ(window.channel().readLine(), "shown");

    // The moves add up to 100 right and 150 down. The card goes from x 0 to 100, and the tween
    // then takes y from 150 to 250.
    ASSERT_EQ(runShell("xdotool mousemove 40 30 mousedown 1 mousemove 90 100 mousemove 140 180 mouseup 1").status, 0);
    EXPECT_EQ(window.channel().readLine(), "at 100");
    runShell("xdotool key Escape");
    EXPECT_EQ(window.channel().readLine(), "back");
    // A second start with the same data folder passes its link to the running window and exits
    // with 0; the scene hears it through invoked.
    const std::string again =
        support::program("ormelin") + " --data-dir " + support::shellQuoted(folder.path() / "data");
    EXPECT_EQ(runShell(again + " ormelin://redeem?id=7").status, 0);
    EXPECT_EQ(window.channel().readLine(), "ormelin://redeem?id=7");

    HeadlessOptions options;
    options.size = SIZE;
    drive::Driver driver(options);
    // The same scene in this process, with its words dropped, since only its picture is wanted.
    const Scene scene([](const std::string&) {});
    driver.drag({40, 30}, {140, 180}, 2);
    driver.wait(1);
    const Bitmap headless = driver.host().screenshot();
    EXPECT_THAT(driver.texts(), testing::ElementsAre("Word"));
    // The window draws in its own time, so its screen may lag behind. Polls for up to 100 x 50 ms,
    // five seconds, and stops as soon as the pictures agree.
    for (int attempt = 0; attempt < 100 && pixelsUnlike(headless) > 0; ++attempt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_EQ(pixelsUnlike(headless), 0);

    EXPECT_EQ(window.end(SIGTERM), "");
    // The scene wrote this line on its way out, and it can still be read from the channel after
    // the process has ended.
    EXPECT_EQ(window.channel().readLine(), "exiting");
}

INSTANTIATE_TEST_SUITE_P(Renderers, WindowTest, testing::Values("opengl", "software"));

TEST(ProgramTest, ABadStartEndsInOneClearLine)
{
    const TemporaryFolder folder;
    // "env -i" drops DISPLAY along with everything else, so no case here can open a window. The
    // option cases still name the option in their only line, which shows that options are checked
    // before the display.
    const std::string game =
        "env -i XDG_RUNTIME_DIR=/nonexistent XDG_DATA_HOME=" + support::shellQuoted(folder.path()) + " " +
        support::program("ormelin");
    const std::pair<std::string, std::string> cases[] = {
        {"", "no display"},
        {"--size 960x540", "portrait"},
        {"--size big", "portrait"},
        {"--server ftp://example.org", "http"},
        {"--data-dir /dev/null/ormelin", "data folder"},
        {"--colour", "--colour"},
    };
    for (const auto& [options, complaint] : cases) {
        const auto [status, output] = runShell(fmt::format("{} {} 2>&1", game, options));
        EXPECT_GT(status, 0) << options;
        EXPECT_THAT(output, HasSubstr(complaint));
        EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 1) << output;
    }
}

} // namespace
