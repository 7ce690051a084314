#pragma once

#include <cstdint>

namespace platform {

// When a window's loop hands the heap's free pages back to the system: a second after the last input, and again once
// the screen has been still for a second. A level or the map, entered over a loading screen, leaves some megabytes of
// free pages in the heap that would otherwise stay counted as the game's, and a level that settles after its entrance
// leaves more. Handing them back takes a few milliseconds on the thread that gives memory back; while nobody touches
// the game, only its idle animations draw beside it, and those allocate next to nothing.
class RestRelease {
public:
    // How long the game must have gone without input, or the screen without a change, before the pages go.
    static constexpr int64_t STILL_MICROS = 1'000'000;

    // After each frame: whether it took input, whether it showed something, and how long it is until the next frame.
    // True once a stretch without input has lasted STILL_MICROS, and once a stretch in which nothing was shown has
    // lasted as long; each of them not again until a frame has taken input.
    bool afterFrame(bool tookInput, bool presented, int64_t untilNextMicros);

private:
    // One stretch that ends the first time it has lasted STILL_MICROS.
    struct Stretch {
        int64_t micros = 0;
        bool isOver = false;

        // Whether the stretch has just come to its end.
        bool lasts(int64_t untilNextMicros);
    };

    Stretch withoutInput_;
    Stretch withoutChange_;
};

} // namespace platform
