#pragma once

namespace ormelin {

struct Settings {
    // Frames a second in the foreground, and in the background.
    static constexpr int FPS = 60;
    static constexpr int IDLE_FPS = 4;

    // As a delay, this means the next frame.
    static constexpr double TIME_STEP = 1.0 / FPS;
};

} // namespace ormelin
