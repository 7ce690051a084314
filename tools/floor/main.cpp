// The least that a window of the game can cost: it opens a window as the game does, and clears it 60 times a
// second, presenting each frame, until it is closed or ended. With --still it presents the first frame only, and
// goes on with the same frames that present nothing, as the game on a screen where nothing moves. With --arrow,
// --prize or --lesson it draws the small pictures that move on one of the game's screens over a backdrop, 60 times a
// second, and shows only the rectangle that changed, as the game does: the arrow that bobs on the map; the same under
// the dimming and the day's prize window; the word that pulses, the hand that shows the drag and the mascot's blink in
// the first level's lesson. Those are pictures of the sizes that they are drawn at, in whole pixels of the stage; with
// --arrow-as-drawn or --lesson-as-drawn the map and the lesson are drawn from pictures of the sizes of the game's own
// there, at its places and sampled as it samples them. The window's GL context has the depth buffer that SDL picks by
// default; with --depth 16 it has one of 16 bits, as the game's has (platform/host/DepthVisual.h), and with --depth 0
// none.
//
//   ormelin-floor [--size WxH] [--depth 0|16]
//                 [--still | --arrow | --prize | --lesson | --arrow-as-drawn | --lesson-as-drawn]
//
// It writes the seconds since the process started when it first shows a picture, in the words of the game's own
// window, so that a benchmark reads both alike.

#include "MovingParts.h"
#include "Scene.h"
#include "platform/host/DepthVisual.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

constexpr int PREFERRED_WIDTH = 540;
constexpr int PREFERRED_HEIGHT = 960;
constexpr int TITLE_BAR_HEIGHT = 40;
constexpr int FRAME_RATE = 60;
constexpr Uint8 BACKGROUND[] = {0x10, 0x10, 0x10};

volatile std::sig_atomic_t wasSignalled = 0;

enum class Mode { clear, still, scene };

// The options that draw one of the game's screens, by the scenes' names.
constexpr const char* SCENE_OPTIONS[] = {"--arrow", "--prize", "--lesson", "--arrow-as-drawn", "--lesson-as-drawn"};

// Since the kernel started the process, as the game's window counts it.
double secondsSinceLaunch()
{
    std::ifstream stat("/proc/self/stat");
    const std::string line(std::istreambuf_iterator<char>(stat), {});
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    for (int number = 3; number <= 22 && fields >> field; ++number) {
    }
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return double(now.tv_sec) + now.tv_nsec / 1e9 - std::stod(field) / double(sysconf(_SC_CLK_TCK));
}

// The largest window of the preferred shape that the display holds, as the game fits its own.
void fit(int& width, int& height)
{
    SDL_Rect room;
    if (SDL_GetDisplayUsableBounds(0, &room) != 0 || (width <= room.w && height <= room.h)) {
        return;
    }
    const int fitted = std::min(room.h - TITLE_BAR_HEIGHT, room.w * height / width);
    width = fitted * width / height;
    height = fitted;
}

} // namespace

int main(int argc, char** argv)
{
    int width = PREFERRED_WIDTH, height = PREFERRED_HEIGHT;
    Mode mode = Mode::clear;
    const char* sceneName = nullptr;
    int depth = -1;
    for (int index = 1; index < argc; ++index) {
        if (std::strcmp(argv[index], "--size") == 0 && index + 1 < argc &&
            std::sscanf(argv[++index], "%dx%d", &width, &height) == 2) {
            continue;
        }
        if (std::strcmp(argv[index], "--depth") == 0 && index + 1 < argc &&
            (std::strcmp(argv[index + 1], "0") == 0 || std::strcmp(argv[index + 1], "16") == 0)) {
            depth = std::atoi(argv[++index]);
            continue;
        }
        if (std::strcmp(argv[index], "--still") == 0) {
            mode = Mode::still;
            continue;
        }
        if (std::any_of(std::begin(SCENE_OPTIONS), std::end(SCENE_OPTIONS),
                        [&](const char* option) { return std::strcmp(argv[index], option) == 0; })) {
            mode = Mode::scene;
            sceneName = argv[index] + 2;
            continue;
        }
        std::fprintf(stderr,
                     "Usage: %s [--size WxH] [--depth 0|16] [--still | --arrow | --prize | --lesson | --arrow-as-drawn "
                     "| --lesson-as-drawn]\n",
                     argv[0]);
        return 2;
    }
    for (const int number : {SIGINT, SIGTERM, SIGHUP}) {
        std::signal(number, [](int) { wasSignalled = 1; });
    }
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "%s: %s\n", argv[0], SDL_GetError());
        return 1;
    }
    fit(width, height);
    SDL_Window* window =
        SDL_CreateWindow("Floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, SDL_WINDOW_RESIZABLE);
    // Read as SDL makes the renderer's context.
    if (depth == 0) {
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    }
    std::unique_ptr<platform::DepthVisual> shallow;
    if (window && depth == 16) {
        shallow = std::make_unique<platform::DepthVisual>(window);
    }
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
    shallow.reset();
    if (!renderer) {
        std::fprintf(stderr, "%s: %s\n", argv[0], SDL_GetError());
        return 1;
    }
    // A pointer rather than an optional: the optional-access check's solver takes a minute over this loop.
    std::unique_ptr<MovingParts> picture;
    if (mode == Mode::scene) {
        try {
            picture = std::make_unique<MovingParts>(window, renderer, sceneNamed(sceneName));
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
            return 1;
        }
    }
    const auto period = std::chrono::microseconds(1'000'000 / FRAME_RATE);
    const auto start = std::chrono::steady_clock::now();
    auto nextFrame = start;
    for (bool isFirst = true; !wasSignalled; isFirst = false) {
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_QUIT) {
                wasSignalled = 1;
            }
        }
        if (picture) {
            picture->show(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        } else if (isFirst || mode == Mode::clear) {
            SDL_SetRenderDrawColor(renderer, BACKGROUND[0], BACKGROUND[1], BACKGROUND[2], SDL_ALPHA_OPAQUE);
            SDL_RenderClear(renderer);
            SDL_RenderPresent(renderer);
        }
        if (isFirst) {
            std::fprintf(stderr, "[floor] first picture shown %.2f s after launch\n", secondsSinceLaunch());
        }
        nextFrame = std::max(nextFrame + period, std::chrono::steady_clock::now());
        std::this_thread::sleep_until(nextFrame);
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
