#include "platform/host/RestRelease.h"

namespace platform {

bool RestRelease::Stretch::lasts(int64_t untilNextMicros)
{
    micros += untilNextMicros;
    if (isOver || micros < STILL_MICROS) {
        return false;
    }
    isOver = true;
    return true;
}

bool RestRelease::afterFrame(bool tookInput, bool presented, int64_t untilNextMicros)
{
    if (tookInput) {
        withoutInput_ = {};
        withoutChange_ = {};
        return false;
    }
    if (presented) {
        // A change starts the still stretch again, but only once input has come may it end a second time.
        withoutChange_.micros = 0;
    }
    const bool isQuiet = withoutInput_.lasts(untilNextMicros);
    const bool isStill = !presented && withoutChange_.lasts(untilNextMicros);
    return isQuiet || isStill;
}

} // namespace platform
