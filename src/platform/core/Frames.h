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

    // Where the owners of listeners to the frames say how long they can do without one: each lowers the value that
    // it is given, in microseconds from the last frame, to what it can wait, down to 0 when it needs the next frame.
    static Signal<int64_t&>& resting();

    // How long from now the program needs no frame, up to the most given: 0 while a call is posted, a timer falls
    // due in the next frame, or an owner of a listener to the frames does not say in resting() how long it can wait.
    static int64_t quietMicros(int64_t most);

    // After the host waited instead of running frames: the timers and the animation clocks are given the time waited
    // beyond a frame, before the next frame's input can start anything on them, so that what starts then moves as it
    // would after a frame.
    static void catchUp();
};

// Calls back early in the next frame. This is how a reply avoids arriving inside the call that asked for it.
void post(Callback<> callback);

// Runtime timers, in milliseconds. Unlike delayed calls they keep running in the background.
Timer setTimeout(int64_t millis, Callback<> callback);
Timer setInterval(int64_t millis, Callback<> callback);

} // namespace platform
