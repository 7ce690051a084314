#pragma once

#include <cstdint>

namespace platform {

// When a window's loop hands the heap's free pages back to the system: once the screen has been still for a while,
// off the frames that show or take anything. A still level, entered over a loading screen, leaves some megabytes of
// free pages in the heap that would otherwise stay counted as the game's; handing them back takes a few
// milliseconds, which a frame that drew something would wait for if they came between its allocations.
class RestRelease {
public:
    // How long the loop must have rested, without a frame that took input or showed something, before the pages go.
    static constexpr int64_t STILL_MICROS = 1'000'000;

    // After each frame: whether it took input or showed something, and how long the loop is about to wait (0 when it
    // runs the next frame at the frame rate). True once a still stretch has lasted STILL_MICROS, and then not again
    // until a frame has taken input or shown something and the screen is still once more.
    bool afterFrame(bool hasMoved, int64_t restMicros);

private:
    int64_t rested_ = 0;
    bool isReleased_ = false;
};

} // namespace platform
