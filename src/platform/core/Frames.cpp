#include "platform/core/Frames.h"

#include "platform/core/Clock.h"

namespace platform {

namespace {

struct FrameState {
    Signal<> polling;
    Signal<int64_t> animating;
    Signal<> entered;
    Scheduler posted;
    Scheduler timers;
    int64_t lastFrameMicros = 0;
};

FrameState& state()
{
    static auto* const instance = new FrameState;
    return *instance;
}

} // namespace

void Frames::run()
{
    FrameState& frames = state();
    const int64_t now = Clock::micros();
    const int64_t elapsed = std::max<int64_t>(now - std::exchange(frames.lastFrameMicros, now), 0);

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
