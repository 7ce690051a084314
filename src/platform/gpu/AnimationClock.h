#pragma once

#include "platform/core/Scheduler.h"

namespace platform::gpu {

class MovieClip;

// The clock of frame animations. It stands still while the engine is stopped.
class AnimationClock {
public:
    // Adding twice is adding once. A clip leaves the clock when it is disposed or destroyed. Null is harmless.
    static void add(const std::shared_ptr<MovieClip>& clip);
    static void remove(const std::shared_ptr<MovieClip>& clip);

    static Timer delayCall(double seconds, Callback<> callback);
    static Timer repeatCall(double seconds, Callback<> callback);
};

} // namespace platform::gpu
