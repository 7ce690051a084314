#pragma once

#include "platform/core/Clock.h"
#include "platform/core/Frames.h"

#include <cmath>

namespace support {

// These move the stepped clock that every test starts with.

inline void runFrames(int count = 1)
{
    for (int frame = 0; frame < count; ++frame) {
        platform::Clock::step(platform::Clock::FRAME_MICROS);
        platform::Frames::run();
    }
}

inline void runSeconds(double seconds)
{
    runFrames(static_cast<int>(std::lround(seconds * 60)));
}

} // namespace support
