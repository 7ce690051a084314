/*
 * Keeps delayed calls in a list that the scheduler owns, while a Timer only watches its entry
 * through a weak pointer. Each pass takes two steps: advance() counts the time down and marks what
 * is due, then runDue() fires the marked calls and drops the ended ones. An entry whose callback
 * is empty has ended, whether it fired or was cancelled.
 */
#include "platform/core/Scheduler.h"

#include "platform/core/Clock.h"
#include "platform/core/Errors.h"
#include "platform/core/Numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {

struct ScheduledCall {
    Callback<> callback;
    int64_t delay;
    int64_t remaining;
    bool repeats;
    bool isPaused = false;
    bool isDue = false;
};

void Timer::cancel()
{
    if (const auto call = call_.lock()) {
        // The entry stays listed until the next runDue(), as cancel() may be called from a
        // callback in the middle of a pass.
        call->callback = {};
    }
}

bool Timer::isPending() const
{
    const auto call = call_.lock();
    return call && call->callback;
}

int64_t Timer::remainingMicros() const
{
    const auto call = call_.lock();
    // A call with a short delay can be due with time left on its count, so the mark decides first.
    return call && !call->isDue ? std::max<int64_t>(call->remaining, 0) : 0;
}

bool Timer::isPaused() const
{
    const auto call = call_.lock();
    return call && call->isPaused;
}

Timer Scheduler::schedule(int64_t delayMicros, Callback<> callback, bool repeats)
{
    const int64_t delay = std::max<int64_t>(delayMicros, 0);
    Timer timer;
    timer.call_ =
        calls_.emplace_back(std::make_shared<ScheduledCall>(ScheduledCall{std::move(callback), delay, delay, repeats}));
    return timer;
}

void Scheduler::pauseAll()
{
    for (const auto& call : calls_) {
        call->isPaused = true;
    }
}

void Scheduler::resumeAll()
{
    for (const auto& call : calls_) {
        call->isPaused = false;
    }
}

void Scheduler::advance(int64_t micros)
{
    for (const auto& call : calls_) {
        if (!call->isPaused) {
            call->remaining -= micros;
            // With a delay of a frame or less the call is due at once, even if this step was
            // shorter than the delay.
            call->isDue = call->remaining <= 0 || call->delay <= Clock::FRAME_MICROS;
        }
    }
}

void Scheduler::runDue()
{
    // Callbacks may schedule calls, and so change calls_, while this loop runs; it walks its own
    // list.
    std::vector<std::shared_ptr<ScheduledCall>> due;
    std::copy_if(calls_.begin(), calls_.end(), std::back_inserter(due), [](auto& call) { return call->isDue; });
    // The most overdue call has the lowest remaining time and goes first.
    std::stable_sort(due.begin(), due.end(), [](auto& a, auto& b) { return a->remaining < b->remaining; });

    for (const auto& call : due) {
        // An earlier callback of this pass may have paused it. It stays marked.
        if (call->isPaused) {
            continue;
        }
        // A copy, because the callback may cancel its own timer and so empty the entry while it
        // runs.
        const Callback<> callback = call->callback;
        // With a delay of 100, a call 30 late has 70 left to its next tick; one 250 late starts
        // again at 100.
        if (call->repeats) {
            // The rhythm is kept over late frames, but ticks that were missed altogether are not made up.
            call->remaining = call->remaining + call->delay > 0 ? call->remaining + call->delay : call->delay;
            call->isDue = false;
        } else {
            call->callback = {};
        }
        guarded([&] { callback(); });
    }

    // What a callback captured may schedule calls as it dies, so it dies after the list is whole again.
    std::vector<std::shared_ptr<ScheduledCall>> ended;
    // emplace_back gives the stored pointer, which is not null, so the condition holds for each
    // ended call.
    std::erase_if(calls_, [&](auto& call) { return !call->callback && ended.emplace_back(call); });
}

int64_t Scheduler::microsUntilDue() const
{
    int64_t until = std::numeric_limits<int64_t>::max();
    for (const auto& call : calls_) {
        if (call->callback && !call->isPaused) {
            const bool isNextPass = call->isDue || call->delay <= Clock::FRAME_MICROS;
            until = std::min(until, isNextPass ? 0 : std::max<int64_t>(call->remaining, 0));
        }
    }
    return until;
}

int64_t secondsToMicros(double seconds)
{
    // toInt64 cuts, so without rounding a product just under a whole number would lose a
    // microsecond.
    return toInt64(std::round(seconds * 1e6));
}

} // namespace platform
