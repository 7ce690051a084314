#pragma once

#include <cstdint>

namespace platform {

// The program's time. It is the system's, until a headless host or a test steps it by hand.
class Clock {
public:
    // One frame at 60 a second, rounded up so that sixty of them make a whole second.
    static constexpr int64_t FRAME_MICROS = 16'667;

    // Since the program started; never runs back.
    static int64_t micros();
    static int64_t millis() { return micros() / 1000; }

    // Since 1970. The user can set this one.
    static int64_t wallMillis();

    // From now on time stands still between calls of step().
    static void startStepping(int64_t wallMillis);
    static void step(int64_t micros);

    // Moves the wall clock alone.
    static void shiftWall(int64_t millis);
};

} // namespace platform
