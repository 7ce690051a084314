#include "platform/host/WindowHost.h"

#include "platform/audio/Audio.h"
#include "platform/core/Errors.h"
#include "platform/core/Files.h"
#include "platform/core/Frames.h"
#include "platform/core/Log.h"
#include "platform/core/Memory.h"
#include "platform/core/Packed.h"
#include "platform/gpu/ImageLibrary.h"
#include "platform/host/Application.h"
#include "platform/host/DeviceLocale.h"
#include "platform/host/FrameRest.h"
#include "platform/host/Host.h"
#include "platform/host/RestRelease.h"
#include "platform/host/ScreenContents.h"
#include "platform/host/WindowRenderer.h"
#include "platform/net/Http.h"
#include "platform/services/Device.h"
#include "platform/vector/Stage.h"

#include <chrono>
#include <csignal>
#include <ctime>
#include <fstream>
#include <future>
#include <sstream>
#include <unistd.h>

namespace platform {

namespace {

constexpr StageSize PREFERRED_SIZE{540, 960};
constexpr int TITLE_BAR_HEIGHT = 40;

volatile std::sig_atomic_t wasSignalled = 0;

void catchSignals()
{
    for (const int number : {SIGINT, SIGTERM, SIGHUP}) {
        std::signal(number, [](int) { wasSignalled = 1; });
    }
    std::signal(SIGPIPE, SIG_IGN);
}

// Since the kernel started the process, before any library was loaded; to a hundredth of a second.
double secondsSinceLaunch()
{
    std::ifstream stat("/proc/self/stat");
    const std::string line(std::istreambuf_iterator<char>(stat), {});
    // The start is the 22nd field, and the 2nd (the name) may hold spaces.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    for (int number = 3; number <= 22 && fields >> field; ++number) {
    }
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return double(now.tv_sec) + now.tv_nsec / 1e9 - std::stod(field) / double(sysconf(_SC_CLK_TCK));
}

// With --verbose, says when the window first shows a picture, and when a button in it can first be touched. A launch
// that shows no button for a while after its first picture, as a fresh install's, which begins in its lesson, is
// watched no longer: looking for one walks the display trees in every frame shown.
class LaunchWatch {
public:
    void shown()
    {
        if (!log::isVerbose() || isOver_) {
            return;
        }
        if (!hasShown_) {
            hasShown_ = true;
            firstShown_ = std::chrono::steady_clock::now();
            log::debug("[WindowHost] first picture shown {:.2f} s after launch", secondsSinceLaunch());
        }
        if (!reachableButtons().empty()) {
            isOver_ = true;
            log::debug("[WindowHost] first button to touch shown {:.2f} s after launch", secondsSinceLaunch());
        } else if (std::chrono::steady_clock::now() - firstShown_ > WATCHED) {
            isOver_ = true;
        }
    }

private:
    static constexpr auto WATCHED = std::chrono::seconds(5);

    bool hasShown_ = false;
    bool isOver_ = false;
    std::chrono::steady_clock::time_point firstShown_;
};

// The connection to the desktop.
class Display {
public:
    Display()
    {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

        // Left to itself, SDL would fall back on a driver that shows nothing.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,wayland", SDL_HINT_DEFAULT);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            throw std::runtime_error(std::string("there is no display to open a window on: ") + SDL_GetError());
        }
    }

    Display(const Display&) = delete;
    ~Display() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

    // The size itself, or the largest of its shape that fits.
    StageSize fit(StageSize size) const
    {
        SDL_Rect room;
        if (SDL_GetDisplayUsableBounds(0, &room) != 0 || (size.width <= room.w && size.height <= room.h)) {
            return size;
        }
        const int height = std::min(room.h - TITLE_BAR_HEIGHT, room.w * size.height / size.width);
        return {height * size.width / size.height, height};
    }
};

class WindowHost : public Host {
public:
    WindowHost(std::unique_ptr<DataFolder> folder, HostOptions options)
        : stage_(options.size.value_or(display_.fit(PREFERRED_SIZE))), window_(openWindow(display_.fit(stage_))),
          hand_(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND), SDL_FreeCursor)
    {
        options.size = stage_;
        if (options.language.empty()) {
            options.language = deviceLanguage();
        }
        if (!options.money) {
            options.money = readMoneyFormat(moneyLocaleName());
        }
        setUp(std::move(folder), options,
              {.serverUrl = options.serverUrl, .hasDesktop = true, .usesKeyring = options.dataDir.empty()});
    }

    ~WindowHost() override { tearDown(); }

    int run(const std::function<void()>& launch)
    {
        Packed::holdPlain(true);
        launch();
        openRenderer();
        const Application& application = Application::instance();
        for (bool isFirst = true; !application.exitStatus() && !wasSignalled; isFirst = false) {
            wakeUp();
            // A frame's time counts the handling of its input, which runs the game's answers to touches.
            frameStart_ = std::chrono::steady_clock::now();
            seen_.tookInput = takeInput();
            runFrame();
            // Not before the first picture, which the GL driver draws with the library loader's lock: the packing
            // library, the transfer library, the sound system with the decoding of the effects, and the picture
            // library for the icon, which would take turns with the driver for the cores and the loader. A sound
            // played before then is silent.
            if (isFirst) {
                Packed::holdPlain(false);
                http::prepare();
                audio::openDeviceInBackground();
                decodeIcon();
            }
            setIconOnceDecoded();
        }
        wakeUp();
        isShown_ = false;
        SDL_HideWindow(window_.get());
        quit();
        return application.exitStatus().value_or(EXIT_SUCCESS);
    }

    void runFrame() override
    {
        const Application& application = Application::instance();
        const auto start = std::exchange(frameStart_, std::nullopt).value_or(std::chrono::steady_clock::now());
        Frames::run();
        const auto drawing = std::chrono::steady_clock::now();
        seen_.isShownInFront = isShown_ && application.isActive();
        seen_.presented = false;
        if (seen_.isShownInFront) {
            guarded([this] {
                if (renderer_->present()) {
                    seen_.presented = true;
                    launchWatch_.shown();
                }
            });
        }
        const auto period = std::chrono::microseconds(1'000'000 / application.frameRate());
        if (const auto end = std::chrono::steady_clock::now(); end - start > period) {
            using Millis = std::chrono::duration<double, std::milli>;
            log::debug("[WindowHost] a frame took {:.1f} ms, {:.1f} of them drawing", Millis(end - start).count(),
                       Millis(end - drawing).count());
        }
        if (application.keepsAwake() == bool(SDL_IsScreenSaverEnabled())) {
            (application.keepsAwake() ? SDL_DisableScreenSaver : SDL_EnableScreenSaver)();
        }

        // After a slow frame, or one that waited for the display, the next follows at once.
        nextFrame_ = std::max(nextFrame_ + period, std::chrono::steady_clock::now());
        const FrameSeen seen = std::exchange(seen_, {});
        // The room of the last patch serves frames that change one after the other.
        if (!seen.presented) {
            vec::Stage::instance()->letGoOfRoom();
        }
        const int64_t rest = FrameRest::micros(seen);
        const auto untilNext = rest > 0 ? rest : std::chrono::duration_cast<std::chrono::microseconds>(period).count();
        if (restRelease_.afterFrame(seen.tookInput, seen.presented, untilNext)) {
            releaseFreeMemory();
        }
        if (rest > 0) {
            restFor(rest);
        } else {
            http::progressUntil(nextFrame_);
        }
    }

private:
    using Window = std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)>;

    using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

    static Window openWindow(StageSize size)
    {
        Window window(SDL_CreateWindow("Ormelin", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                       size.height, SDL_WINDOW_RESIZABLE),
                      SDL_DestroyWindow);
        if (!window) {
            throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
        }
        return window;
    }

    // Loading and starting the GL driver is the longest step of a launch, so whatever the first picture needs
    // besides is done meanwhile on another thread: the game is not running, and nothing else touches the vector
    // list. The first present then finds that picture drawn.
    void openRenderer()
    {
        auto firstPicture = std::async(std::launch::async, [] {
            try {
                vec::Stage& stage = *vec::Stage::instance();
                stage.repaintWhole();
                stage.render();
                stage.paintPatch();
            } catch (const std::exception&) {
                // The first frame draws it again, and reports the fault.
            }
        });
        try {
            renderer_.emplace(window_.get(), stage_);
        } catch (...) {
            firstPicture.wait();
            throw;
        }
        firstPicture.get();
    }

    // The window's icon, which the desktop shows beside it but the first picture does not need.
    void decodeIcon()
    {
        icon_ = std::async(std::launch::async, []() -> Surface {
            try {
                SDL_RWops* file = SDL_RWFromFile((Paths::share() / "assets/1x/AppIcon.png").c_str(), "rb");
                return {file ? ImageLibrary::get().loadRw(file, SDL_TRUE) : nullptr, SDL_FreeSurface};
            } catch (const std::exception&) {
                return {nullptr, SDL_FreeSurface};
            }
        });
    }

    void setIconOnceDecoded()
    {
        if (icon_.valid() && icon_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            if (const Surface icon = icon_.get()) {
                SDL_SetWindowIcon(window_.get(), icon.get());
            }
        }
    }

    // Whether there was any.
    bool takeInput()
    {
        bool isTaken = receiveLinks();
        if (isTaken) {
            SDL_RestoreWindow(window_.get());
            SDL_RaiseWindow(window_.get());
        }
        if (const auto event = std::exchange(wokenBy_, std::nullopt)) {
            guarded([&] { handle(*event); });
            isTaken = true;
        }
        for (SDL_Event event; SDL_PollEvent(&event); isTaken = true) {
            guarded([&] { handle(event); });
        }
        return isTaken;
    }

    // Waits for input, or until the program needs its next frame, which then follows at once.
    void restFor(int64_t micros)
    {
        constexpr int64_t MICROS_PER_MILLI = 1000;
        if (SDL_Event event; SDL_WaitEventTimeout(&event, int((micros + MICROS_PER_MILLI - 1) / MICROS_PER_MILLI))) {
            wokenBy_ = event;
        }
        nextFrame_ = std::chrono::steady_clock::now();
        hasRested_ = true;
    }

    void wakeUp()
    {
        if (std::exchange(hasRested_, false)) {
            Frames::catchUp();
        }
    }

    // SDL gives positions on the stage, and a finger as the mouse.
    void handle(const SDL_Event& event)
    {
        switch (event.type) {
        case SDL_QUIT:
            Application::instance().exit();
            break;
        case SDL_MOUSEMOTION:
            onMotion({double(event.motion.x), double(event.motion.y)});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            onButton(event.button);
            break;
        case SDL_KEYDOWN:
            if (!event.key.repeat && (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)) {
                pressBack();
            }
            break;
        case SDL_WINDOWEVENT:
            onWindowEvent(event.window.event);
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            // The driver has lost the kept frame, or all of its textures.
            invalidateFrame();
            break;
        }
    }

    void onMotion(Point point)
    {
        move(point);
        SDL_Cursor* cursor = isButtonAt(point) ? hand_.get() : SDL_GetDefaultCursor();
        if (cursor != SDL_GetCursor()) {
            SDL_SetCursor(cursor);
        }
    }

    void onButton(const SDL_MouseButtonEvent& event)
    {
        if (event.button != SDL_BUTTON_LEFT) {
            return;
        }
        const Point point{double(event.x), double(event.y)};
        if (event.state == SDL_RELEASED) {
            release(point);
        } else if (Rect{0, 0, double(stage_.width), double(stage_.height)}.contains(point)) {
            press(point);
        }
    }

    // Draws the next frame whole. Safe before the renderer is made.
    void invalidateFrame()
    {
        if (renderer_) {
            renderer_->invalidate();
        }
    }

    void onWindowEvent(int kind)
    {
        invalidateFrame();
        if (kind == SDL_WINDOWEVENT_MINIMIZED) {
            setInBackground(true);
        } else if (kind == SDL_WINDOWEVENT_RESTORED || kind == SDL_WINDOWEVENT_MAXIMIZED) {
            setInBackground(false);
        }
    }

    Display display_;
    StageSize stage_;
    Window window_;
    std::optional<WindowRenderer> renderer_;
    std::future<Surface> icon_;
    std::unique_ptr<SDL_Cursor, decltype(&SDL_FreeCursor)> hand_;
    std::chrono::steady_clock::time_point nextFrame_;
    bool isShown_ = true;
    FrameSeen seen_;
    bool hasRested_ = false;
    RestRelease restRelease_;
    std::optional<SDL_Event> wokenBy_;
    std::optional<std::chrono::steady_clock::time_point> frameStart_;
    LaunchWatch launchWatch_;
};

} // namespace

int runInWindow(const HostOptions& options, const std::function<void()>& launch)
{
    auto folder = std::make_unique<DataFolder>(options.dataDir.empty() ? DataFolder::usersOwn() : options.dataDir);
    if (!folder->isHeld()) {
        folder->handOver(options.link);
        return EXIT_SUCCESS;
    }
    catchSignals();
    WindowHost host(std::move(folder), options);
    return host.run(launch);
}

} // namespace platform
