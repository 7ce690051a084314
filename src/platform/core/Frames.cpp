/*
 * Runs the steps of a frame and works out how long the host may go without one. All of it works on
 * one FrameState: callbacks posted or timed from elsewhere wait in its two schedulers until run()
 * calls them. quietMicros() and catchUp() both measure from lastFrameMicros, which run() sets.
 */
#include "platform/core/Frames.h"

#include "platform/core/BackgroundWork.h"
#include "platform/core/Clock.h"

#include <algorithm>

namespace platform {

namespace {

struct FrameState {
    Signal<> polling;
    Signal<int64_t> animating;
    Signal<> entered;
    Signal<int64_t&> resting;
    Scheduler posted;
    Scheduler timers;
    int64_t lastFrameMicros = 0;
};

FrameState& state()
{
    // Never deleted, so it can still be used by destructors that run at the end of the program.
    static auto* const instance = new FrameState;
    return *instance;
}

} // namespace

void Frames::run()
{
    FrameState& frames = state();
    const int64_t now = Clock::micros();
    const int64_t elapsed = std::max<int64_t>(now - std::exchange(frames.lastFrameMicros, now), 0);

    // The timers' clock moves before polling, so that a timer set by a polling listener is not
    // charged with time that passed before it.
    frames.timers.advance(elapsed);
    frames.polling.emitGuarded();
    frames.posted.advance(0);
    frames.posted.runDue();
    frames.timers.runDue();
    frames.animating.emitGuarded(elapsed);
    frames.entered.emitGuarded();
}

Signal<>& Frames::polling()
{
    return state().polling;
}

Signal<int64_t>& Frames::animating()
{
    return state().animating;
}

Signal<>& Frames::entered()
{
    return state().entered;
}

Signal<int64_t&>& Frames::resting()
{
    return state().resting;
}

int64_t Frames::quietMicros(int64_t most)
{
    FrameState& frames = state();
    const std::vector<const Owner*> restful = frames.resting.owners();
    // An owner that listens to a signal but not to resting() has given no answer, and so counts as
    // needing every frame.
    const auto saysHowLong = [&](const auto& signal) {
        return std::ranges::all_of(
            signal.owners(), [&](const Owner* owner) { return std::ranges::find(restful, owner) != restful.end(); });
    };
    // What other threads do is taken up by a frame as soon as it is done (decoded pictures, files read), and they
    // cannot end a wait.
    if (frames.posted.microsUntilDue() == 0 || BackgroundWork::isRunning() || !saysHowLong(frames.polling) ||
        !saysHowLong(frames.animating) || !saysHowLong(frames.entered)) {
        return 0;
    }
    int64_t quiet = std::min(most, frames.timers.microsUntilDue());
    frames.resting.emitGuarded(quiet);
    // The listeners count from the last frame, the caller from now. With 50000 agreed and 12000
    // already gone, 38000 remain.
    return std::clamp<int64_t>(quiet - (Clock::micros() - frames.lastFrameMicros), 0, most);
}

void Frames::catchUp()
{
    FrameState& frames = state();
    // One frame's time is held back for the next run(). Five frames after the last one, four are
    // given out here.
    const int64_t waited = Clock::micros() - frames.lastFrameMicros - Clock::FRAME_MICROS;
    if (waited > 0) {
        // Moved along with the clocks, or run() would count the same time again.
        frames.lastFrameMicros += waited;
        frames.timers.advance(waited);
        frames.animating.emitGuarded(waited);
    }
}

void post(Callback<> callback)
{
    state().posted.schedule(0, std::move(callback));
}

Timer setTimeout(int64_t millis, Callback<> callback)
{
    return state().timers.schedule(millis * 1000, std::move(callback));
}

Timer setInterval(int64_t millis, Callback<> callback)
{
    return state().timers.schedule(millis * 1000, std::move(callback), true);
}

} // namespace platform
