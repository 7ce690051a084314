// The commands that the benchmark adds to the drive's. Times are in milliseconds.

#include "drive/Session.h"
#include "drive/TilePlacer.h"
#include "ormelin/game/level/LevelController.h"
#include "ormelin/game/level/LevelView.h"
#include "ormelin/game/level/piece/PieceView.h"
#include "ormelin/game/word/WordsController.h"
#include "platform/core/BackgroundWork.h"
#include "platform/core/Random.h"
#include "platform/gpu/Engine.h"
#include "platform/gpu/Renderer.h"
#include "platform/net/Http.h"
#include "platform/vector/Stage.h"

#include <chrono>
#include <cmath>
#include <utility>

namespace bench {

using namespace drive;
using namespace platform;

namespace {

constexpr int WORD_CHECKS = 5000;
constexpr int DRAG_FRAMES = 1200;

double millisOf(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Stands where the GL driver would.
class IdleRenderer : public gpu::Renderer {
    void drawTexture(gpu::Texture&, gpu::Smoothing, const gpu::Placement&) override {}
    void fillRect(double, double, Color, const gpu::Placement&) override {}
};

void draw()
{
    IdleRenderer renderer;
    gpu::Engine::draw(renderer);
    if (vec::Stage& stage = *vec::Stage::instance(); !stage.isBlank()) {
        // Painted as for a window, which takes the patch.
        stage.render();
        stage.takePatch();
    }
}

// A frame's time is that of the touches before it, its own, and that of drawing both display trees.
class Stopwatch : public WorkObserver {
public:
    void input(const std::function<void()>& work) override { touches_ += millisOf(work); }

    void frame(const std::function<void()>& work) override
    {
        // A window would not wait for the network, nor for the work on other threads, which goes on beside its frames.
        http::waitForReplies();
        BackgroundWork::waitForAll();
        const double millis = millisOf(work);
        times_.emplace_back(std::exchange(touches_, 0) + millis + millisOf(draw));
    }

    List takeTimes() { return std::exchange(times_, {}); }

private:
    double touches_ = 0;
    List times_;
};

Stopwatch stopwatch;

// Gives the frames since the last lap. The first lap starts the watch.
Record lap(Session& session, const Arguments&)
{
    session.driver.setObserver(stopwatch);
    return {{"times", stopwatch.takeTimes()}};
}

// Real words, and the same with one letter changed, which are mostly none.
Record checkWords(Session&, const Arguments&)
{
    const std::vector<std::string> words = {"AT",     "BOX",     "CAT",     "DREAM",  "EAGLE",    "FOREST",
                                            "GARDEN", "HARBOUR", "ISLAND",  "LETTER", "MOUNTAIN", "ORANGE",
                                            "PUZZLE", "RIVER",   "STATION", "TILE",   "WORD"};
    Random random(1);
    List times;
    for (int check = 0; check < WORD_CHECKS; ++check) {
        std::string word = random.pick(words);
        if (check % 2 == 1) {
            random.pick(word) = static_cast<char>(random.between('A', 'Z'));
        }
        times.emplace_back(millisOf([&] { ormelin::WordsController::getInstance().checkWords({word}, {}); }));
    }
    return {{"times", times}};
}

// A slow drag from the hand's first slot round the board, and back.
void roam(Session& session, const Arguments&)
{
    const auto& hand = ormelin::LevelController::getInstance().view->vPieces;
    const Point home = TilePlacer::centerOfHome(*hand.front());
    const auto go = [&](void (Host::*event)(Point), Point point) {
        stopwatch.input([&] { (session.driver.host().*event)(point); });
        session.driver.runFrames();
    };
    const Point centre{gpu::Engine::stageWidth() / 2.0, gpu::Engine::stageHeight() * 0.45};
    const double radius = gpu::Engine::stageWidth() * 0.4;

    go(&Host::press, home);
    for (int frame = 0; frame < DRAG_FRAMES; ++frame) {
        go(&Host::move, centre + Point{std::sin(frame * 0.03), std::cos(frame * 0.047)} * radius);
    }
    if (!ormelin::LevelController::getInstance().view->pieceMove) {
        throw std::runtime_error("no tile is being dragged");
    }
    go(&Host::release, home);
}

const Command COMMANDS[] = {
    {"roam", "", roam},
    {"lap", "", lap},
    {"check-words", "", checkWords},
};

} // namespace

} // namespace bench
