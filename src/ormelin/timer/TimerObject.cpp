/*
 * Counts by inc once a second, broadcasting TICK before each step and COMPLETE once the count is
 * below min. Pause and resume arrive as bus events matched by name, so timers that share a name
 * obey together. A set millisLeft_ marks a pause and keeps tick() from running.
 */
#include "ormelin/timer/TimerObject.h"

#include "ormelin/timer/TimerObjectEvent.h"
#include "platform/core/Clock.h"
#include "platform/core/Frames.h"
#include "velloqengine/events/EventBroadcaster.h"

namespace ormelin {

namespace {

constexpr int64_t TICK_MILLIS = 1000;

} // namespace

std::shared_ptr<TimerObject> TimerObject::create(std::string_view name, int min, int max, int current, int inc)
{
    auto timer = std::make_shared<TimerObject>();
    timer->name = name;
    timer->min = min;
    timer->max = max;
    timer->current = current;
    timer->inc = inc;
    EventBroadcaster::addEventListener(TimerObjectEvent::PAUSE, {timer.get(), &TimerObject::onPause});
    EventBroadcaster::addEventListener(TimerObjectEvent::RESUME, {timer.get(), &TimerObject::onResume});
    timer->nextTickMillis_ = Clock::millis();
    // The first TICK goes out here, before the caller has the pointer.
    timer->tick();
    return timer;
}

void TimerObject::reset()
{
    // During a pause only the count is reset, and ticking waits for the resume.
    current = max - 1;
    nextTickMillis_ = Clock::millis();
    tick();
}

void TimerObject::destroy()
{
    isDestroyed_ = true;
    dropCallbacks();
    release();
}

void TimerObject::tick()
{
    if (millisLeft_ || isDestroyed_) {
        return;
    }
    keepAlive();
    // After reset() an earlier timeout may still be pending, and would run a second chain of
    // ticks.
    next_.cancel();

    // Counted from when the tick was due, so that late frames do not add up over half an hour.
    nextTickMillis_ += TICK_MILLIS;
    EventBroadcaster::broadcastEvent(TimerObjectEvent(TimerObjectEvent::TICK, sharedFrom(this)));
    current += inc;
    // A listener to TICK may have destroyed the timer, which must not be scheduled again.
    if (isDestroyed_) {
        return;
    }
    if (current >= min) {
        // A tick that runs 30 ms late waits 970 ms for the next. With min 0 the count of 0 is
        // still announced, and COMPLETE follows in the same call.
        next_ = setTimeout(nextTickMillis_ - Clock::millis(), {this, &TimerObject::tick});
    } else {
        release();
        EventBroadcaster::broadcastEvent(TimerObjectEvent(TimerObjectEvent::COMPLETE, sharedFrom(this)));
    }
}

void TimerObject::onPause(const TimerObjectEvent& event)
{
    // Needs a pending tick, so a repeated pause does not overwrite the time left.
    if (next_.isPending() && event.object && event.object->name == name) {
        millisLeft_ = nextTickMillis_ - Clock::millis();
        next_.cancel();
    }
}

void TimerObject::onResume(const TimerObjectEvent& event)
{
    if (millisLeft_ && event.object && event.object->name == name) {
        const int64_t left = *millisLeft_;
        millisLeft_.reset();
        nextTickMillis_ = Clock::millis() + left;
        next_ = setTimeout(left, {this, &TimerObject::tick});
    }
}

} // namespace ormelin
