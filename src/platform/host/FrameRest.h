#pragma once

#include <cstdint>

namespace platform {

// What a window's loop saw in the frame that it just ran.
struct FrameSeen {
    bool tookInput = false;
    bool presented = false;

    // In the background, and while the program winds up, frames keep their own rate.
    bool isShownInFront = true;
};

// Whether a window's loop may wait for input instead of running its next frame at the frame rate, and for how long:
// only when nothing in the program needs the next frame.
class FrameRest {
public:
    // The longest wait. What no part of the program can say comes at the next frame after it: a link handed over by
    // a second start, the wall clock set by the user. It keeps such news within a tenth of a second, while the frames
    // of a still screen wake the process ten times a second instead of sixty.
    static constexpr int64_t MOST_MICROS = 100'000;

    // From now, in microseconds: 0 to run the next frame as usual. A wait shorter than two frames is not worth its
    // while.
    static int64_t micros(const FrameSeen& seen);
};

} // namespace platform
