/*
 * Drives movie clips and timed calls from the frame signals, through one shared object that
 * registers itself with Frames on first use. Frame time that passes while the engine is stopped is
 * dropped, not made up later.
 */
#include "platform/gpu/AnimationClock.h"

#include "platform/core/Frames.h"
#include "platform/gpu/Engine.h"
#include "platform/gpu/MovieClip.h"

namespace platform::gpu {

namespace {

class Animations : public Owner {
public:
    Animations()
    {
        Frames::animating().add({this, &Animations::advance});
        Frames::resting().add({this, &Animations::rest});
    }

    Signal<int64_t> clips;
    Scheduler calls;

private:
    // Lowers the quiet time and never raises it: 50000 with a call due in 20000 becomes 20000, and
    // any clip makes it 0.
    void rest(int64_t& quiet) const { quiet = clips.isEmpty() ? std::min(quiet, calls.microsUntilDue()) : 0; }

    void advance(int64_t micros)
    {
        if (Engine::isStarted()) {
            calls.advance(micros);
            clips.emitGuarded(micros);
            // Runs last, so that due calls find the clips already advanced by this frame.
            calls.runDue();
        }
    }
};

Animations& animations()
{
    static auto* const instance = new Animations;
    return *instance;
}

} // namespace

void AnimationClock::add(const std::shared_ptr<MovieClip>& clip)
{
    if (clip) {
        animations().clips.add({clip.get(), &MovieClip::advance});
    }
}

void AnimationClock::remove(const std::shared_ptr<MovieClip>& clip)
{
    if (clip) {
        animations().clips.removeAllOf(clip.get());
    }
}

Timer AnimationClock::delayCall(double seconds, Callback<> callback)
{
    return animations().calls.schedule(secondsToMicros(seconds), std::move(callback));
}

Timer AnimationClock::repeatCall(double seconds, Callback<> callback)
{
    return animations().calls.schedule(secondsToMicros(seconds), std::move(callback), true);
}

} // namespace platform::gpu
