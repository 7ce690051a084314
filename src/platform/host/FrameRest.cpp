/*
 * Grants a wait only when the last frame was in front, took no input and presented nothing, and
 * Frames reports enough quiet.
 */
#include "platform/host/FrameRest.h"

#include "platform/core/Clock.h"
#include "platform/core/Frames.h"

namespace platform {

int64_t FrameRest::micros(const FrameSeen& seen)
{
    if (seen.tookInput || seen.presented || !seen.isShownInFront) {
        return 0;
    }
    const int64_t quiet = Frames::quietMicros(MOST_MICROS);
    return quiet >= 2 * Clock::FRAME_MICROS ? quiet : 0;
}

} // namespace platform
