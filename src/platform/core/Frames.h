#pragma once

#include "platform/core/Scheduler.h"
#include "platform/core/Signal.h"

namespace platform {

// The heartbeat of the program. A host calls run() once a frame, between handling input and drawing.
class Frames {
public:
    // In this order: polling(), posted calls, runtime timers, animating(), entered().
    static void run();

    // Where the network, the mixer and the services look for news.
    static Signal<>& polling();

    // Where animation clocks advance; gives the microseconds since the last frame.
    static Signal<int64_t>& animating();

    // The game's own frame event.
    static Signal<>& entered();
};

// Calls back early in the next frame. This is how a reply avoids arriving inside the call that asked for it.
void post(Callback<> callback);

// Runtime timers, in milliseconds. Unlike delayed calls they keep running in the background.
Timer setTimeout(int64_t millis, Callback<> callback);
Timer setInterval(int64_t millis, Callback<> callback);

} // namespace platform
