/*
 * Plays the game by turning requests into touches and frames on the headless host. The launch, the
 * touches and the frames are handed to the current observer, which must carry them out for
 * anything to happen. Game time passes in runFrames, so waits are counted in frames and tested
 * between them. Taps by name look up the button's spot first and then take the same path as a
 * drag. Sounds and errors pile up from construction on.
 */
#include "drive/Driver.h"

#include "platform/audio/Audio.h"
#include "platform/core/Clock.h"
#include "platform/core/Errors.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Text.h"
#include "platform/host/Application.h"
#include "platform/vector/Rasterize.h"

#include <fmt/core.h>

namespace drive {

using namespace platform;

namespace {

// A button is at rest once it has not moved for a few frames. One that never stops bobbing is tapped all the same.
constexpr int FRAMES_AT_REST = 3;
constexpr int MOST_FRAMES_IN_MOTION = 60;

// Rounds up, so a time of one frame and one microsecond gives two frames, and a time of 0 gives
// none.
int64_t framesIn(double seconds)
{
    return (secondsToMicros(seconds) + Clock::FRAME_MICROS - 1) / Clock::FRAME_MICROS;
}

bool hasExited()
{
    return Application::instance().exitStatus().has_value();
}

} // namespace

Driver::Driver(const HeadlessOptions& options) : host_(options)
{
    // Recording and listening begin before any launch, so what the launch itself plays or reports
    // is kept too.
    audio::recordPlayed();
    addErrorListener({this, [this](const std::string& message) { errors_.push_back(message); }});
}

void Driver::start(const std::function<void()>& launch)
{
    // The flag is set before the launch runs, so a launch that throws still counts as the one
    // start.
    if (std::exchange(isStarted_, true)) {
        throw std::runtime_error("the game has been started already");
    }
    observer_->input(launch);
}

void Driver::runFrames(int count)
{
    for (int frame = 0; frame < count && !hasExited(); ++frame) {
        observer_->frame([this] { host_.runFrame(); });
    }
}

void Driver::wait(double seconds)
{
    waitUntil([] { return false; }, seconds);
}

bool Driver::waitUntil(const std::function<bool()>& condition, double seconds)
{
    // The condition is tested before the first frame and again after the last: two frames' time
    // means up to three tests, and 0 seconds means one test and no frame. It is also tested before
    // the exit check, so a frame that both fulfils it and ends the game gives true.
    for (int64_t framesLeft = framesIn(seconds); !condition(); --framesLeft) {
        if (framesLeft <= 0 || hasExited()) {
            return false;
        }
        runFrames();
    }
    return true;
}

void Driver::tap(Point point)
{
    drag(point, point, 0);
}

void Driver::drag(Point from, Point to, int moves)
{
    observer_->input([&] { host_.press(from); });
    runFrames();
    for (int step = 1; step <= moves; ++step) {
        // The last move uses the end point itself, so rounding cannot leave the touch beside it.
        // With no moves the loop is skipped, which makes a tap.
        const Point point = step == moves ? to : from + (to - from) * (double(step) / moves);
        observer_->input([&] { host_.move(point); });
        runFrames();
    }
    observer_->input([&] { host_.release(to); });
    runFrames();
}

std::optional<ScreenButton> Driver::findButton(std::string_view name) const
{
    for (ScreenButton& button : reachableButtons()) {
        if (button.name == name) {
            return std::move(button);
        }
    }
    return std::nullopt;
}

void Driver::tap(std::string_view name)
{
    const auto button = findButton(name);
    if (!button) {
        throw std::runtime_error(
            fmt::format("no button {} is within reach; there are: {}", name, text::join(buttonNames(), " ")));
    }
    tap(button->spot);
}

void Driver::tapWhenReady(std::string_view name, double seconds)
{
    Rect lastBounds;
    int framesInReach = 0;
    int framesAtRest = 0;
    const auto isReady = [&] {
        const auto button = findButton(name);
        framesInReach = button ? framesInReach + 1 : 0;
        // A button that goes out of reach resets both counts. One that first appears at a new
        // place and stays there counts 0, 1, 2, 3, so it is ready at the fourth sighting; one that
        // keeps moving is ready at the 61st.
        framesAtRest = button && std::exchange(lastBounds, button->bounds) == button->bounds ? framesAtRest + 1 : 0;
        return framesAtRest >= FRAMES_AT_REST || framesInReach > MOST_FRAMES_IN_MOTION;
    };
    // The result is not needed: after a timeout, tap() still taps a button within reach, or throws
    // with the names of those there are.
    waitUntil(isReady, seconds);
    tap(name);
}

std::vector<std::string> Driver::buttonNames() const
{
    std::vector<std::string> names;
    for (const ScreenButton& button : reachableButtons()) {
        names.push_back(button.name);
    }
    return names;
}

std::vector<std::string> Driver::texts() const
{
    std::vector<std::string> texts;
    for (const DrawnText& drawn : textsOnScreen()) {
        texts.push_back(drawn.text);
    }
    return texts;
}

std::vector<std::string> Driver::overflowingTexts() const
{
    std::vector<std::string> texts;
    for (const DrawnText& drawn : textsOnScreen()) {
        if (drawn.overflows) {
            texts.push_back(drawn.text);
        }
    }
    return texts;
}

const std::vector<std::string>& Driver::sounds()
{
    for (std::string& name : audio::takePlayed()) {
        sounds_.push_back(std::move(name));
    }
    return sounds_;
}

void Driver::forgetSounds()
{
    // Takes out what has not been collected by sounds() yet, so that it does not turn up in the
    // next call.
    audio::takePlayed();
    sounds_.clear();
}

void Driver::saveShot(const std::filesystem::path& file)
{
    vec::writePng(host_.screenshot(), file);
}

} // namespace drive
