#pragma once

#include "platform/core/Callback.h"

#include <cstdint>
#include <vector>

namespace platform {

struct ScheduledCall;

// A handle on a scheduled call. Letting go of it cancels nothing; an empty one is not pending.
class Timer {
public:
    void cancel();
    bool isPending() const;

    // The scheduler's time until the call, in microseconds; it stands still during a pause.
    int64_t remainingMicros() const;
    bool isPaused() const;

private:
    friend class Scheduler;
    std::weak_ptr<ScheduledCall> call_;
};

// Calls that wait for a time on one clock. They fire in order of due time, ties in order of scheduling, and never
// in the pass that scheduled them. A delay of one frame or less means the next pass, however short the frame.
class Scheduler {
public:
    Timer schedule(int64_t delayMicros, Callback<> callback, bool repeats = false);

    // Pauses the calls that exist now; those scheduled later run as usual.
    void pauseAll();
    void resumeAll();

    // Moves the clock. The calls that fall due fire in runDue().
    void advance(int64_t micros);
    void runDue();

    // On this clock, until the next pass that runs a call: 0 when the next one does. A paused call, or none, gives
    // the most that a time can be.
    int64_t microsUntilDue() const;

private:
    std::vector<std::shared_ptr<ScheduledCall>> calls_;
};

int64_t secondsToMicros(double seconds);

} // namespace platform
