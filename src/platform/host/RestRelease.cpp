#include "platform/host/RestRelease.h"

namespace platform {

bool RestRelease::afterFrame(bool hasMoved, int64_t restMicros)
{
    if (hasMoved) {
        rested_ = 0;
        isReleased_ = false;
        return false;
    }
    // Frames at the frame rate that show nothing, such as those under a window that hides what moves, are not still.
    if (restMicros == 0) {
        rested_ = 0;
        return false;
    }
    rested_ += restMicros;
    if (isReleased_ || rested_ < STILL_MICROS) {
        return false;
    }
    isReleased_ = true;
    return true;
}

} // namespace platform
