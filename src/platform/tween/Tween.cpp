/*
 * Runs all tweens and delayed calls on one scheduler. A Tween handle sets up a State, which
 * TweenClock keeps in its list; each tick advances the time, steps the tweens, runs the calls that
 * are due and drops what has ended. A tween's position is worked out from the time left on its end
 * timer, so a change to its delay, repeats or pause must be followed by scheduleEnd().
 */
#include "platform/tween/Tween.h"

#include "platform/core/Frames.h"
#include "platform/core/Singleton.h"

#include <algorithm>

namespace platform {

// A tween's time is kept by the call that ends it, so completions and delayed calls share one order and one pause.
struct Tween::State {
    // In a tween that is not `from`, start holds a stand-by value until the tween starts and reads
    // the property.
    struct Track {
        Property property;
        double start;
        double end;
    };

    // The constructor fills the fields from here to duration by position, so their order matters.
    Lifetime owner;
    const void* identity;
    std::shared_ptr<const void> keptTarget;
    bool isFrom;
    int64_t duration;
    int64_t delay = 0;
    int64_t pause = 0;
    int repeats = 0;
    bool runsBack = false;
    Ease curve = ease::quadOut;
    std::vector<Track> tracks;
    Callback<> onUpdate;
    Callback<> onComplete;
    Timer end;
    bool hasStarted = false;

    bool isActive() const { return end.isPending() && owner.isAlive(); }
    int64_t totalMicros() const;
    double progressAt(int64_t micros) const;
    void render(double progress);
};

namespace {

// Some thirty years.
constexpr int64_t ENDLESS_MICROS = 1'000'000'000'000'000;

class TweenClock : public Singleton<TweenClock> {
public:
    using State = Tween::State;

    explicit TweenClock(Key key) : Singleton(key)
    {
        Frames::animating().add({this, &TweenClock::tick});
        Frames::resting().add({this, &TweenClock::rest});
    }

    // Replaces the end timer with one of the present total length, counted from now. Its call
    // holds the tween weakly, so the timer does not keep a dropped tween alive.
    void scheduleEnd(const std::shared_ptr<State>& tween)
    {
        tween->end.cancel();
        tween->end = scheduler.schedule(tween->totalMicros(), {this, [weak = std::weak_ptr(tween)] {
                                                                   const auto ended = weak.lock();
                                                                   if (ended && ended->owner.isAlive()) {
                                                                       ended->onComplete();
                                                                   }
                                                               }});
    }

    Scheduler scheduler;
    std::vector<std::shared_ptr<State>> tweens;

private:
    void tick(int64_t micros)
    {
        // The time moves first and due calls run last, so a tween has rendered its final values
        // before its onComplete is called.
        scheduler.advance(micros);
        // Callbacks may add tweens, which can move the list's storage: hence the index, the copied
        // pointer and the count taken beforehand. New tweens wait for the next frame.
        for (size_t i = 0, count = tweens.size(); i < count; ++i) {
            const auto tween = tweens[i];
            if (tween->isActive() && !tween->end.isPaused() && !guarded([&] { step(*tween); })) {
                tween->end.cancel();
            }
        }
        scheduler.runDue();

        // A target may start tweens as it dies, so it dies after the list is whole again.
        std::vector<std::shared_ptr<State>> ended;
        // emplace_back() returns the pointer just added, which is not null, so the predicate saves
        // an ended tween and has it erased in one go.
        std::erase_if(tweens, [&](const auto& tween) { return !tween->isActive() && ended.emplace_back(tween); });
        for (const auto& tween : ended) {
            // A tween whose owner has died may still have its timer pending.
            tween->end.cancel();
        }
    }

    // A tween that runs, even in its delay, moves in every frame.
    void rest(int64_t& quiet) const
    {
        const auto isMoving = [](const auto& tween) { return tween->isActive() && !tween->end.isPaused(); };
        quiet = std::ranges::any_of(tweens, isMoving) ? 0 : std::min(quiet, scheduler.microsUntilDue());
    }

    void step(State& tween)
    {
        // With a delay of 0.2 s, a duration of 0.4 s and 0.3 s left, this is 0.6 - 0.3 - 0.2 = 0.1
        // s, a quarter of the way. It is negative during the delay.
        const int64_t elapsed = tween.totalMicros() - tween.end.remainingMicros() - tween.delay;
        if (elapsed < 0) {
            return;
        }
        const auto pin = tween.owner.pin();
        if (!tween.hasStarted) {
            start(tween);
        }
        tween.render(tween.progressAt(elapsed));
        tween.onUpdate();
    }

    void start(State& tween)
    {
        for (State::Track& track : tween.tracks) {
            if (!tween.isFrom) {
                track.start = track.property.get();
            }
            takeOver(tween.identity, track.property.name);
        }
        // Set only after the loop: takeOver() passes over tweens that have not started, so this
        // one does not lose its own tracks while they are being walked.
        tween.hasStarted = true;
    }

    void takeOver(const void* identity, std::string_view name)
    {
        const auto isTaken = [&](const State::Track& track) { return track.property.name == name; };
        for (const auto& other : tweens) {
            // A nameless property is never taken over. A tween with no time left keeps its tracks,
            // so it still reaches its end values and completes.
            if (!name.empty() && other->identity == identity && other->hasStarted && other->end.remainingMicros() > 0 &&
                std::erase_if(other->tracks, isTaken) && other->tracks.empty()) {
                other->end.cancel();
            }
        }
    }
};

TweenClock& tweenClock()
{
    return TweenClock::getInstance();
}

} // namespace

int64_t Tween::State::totalMicros() const
{
    // A delay of 0.2 s, a duration of 1 s and two repeats with pauses of 0.5 s make 0.2 + 1 + 2 *
    // 1.5 = 4.2 s. There is no pause after the last run.
    return repeats == FOREVER ? ENDLESS_MICROS : delay + duration + repeats * (pause + duration);
}

double Tween::State::progressAt(int64_t micros) const
{
    // At least 1, so that a tween without duration does not divide by zero.
    const int64_t cycle = std::max<int64_t>(duration + pause, 1);
    // The cap keeps the final moment in the last run. For 1 s with two repeats and no pause, 3 s
    // would fall into run 3 at progress 0; capped to run 2, it is at progress 1.
    const int64_t run = repeats == FOREVER ? micros / cycle : std::min<int64_t>(micros / cycle, repeats);
    const int64_t inRun = micros - run * cycle;
    // Also holds the end value through a pause, and avoids dividing by a duration of zero.
    const double progress = inRun >= duration ? 1 : static_cast<double>(inRun) / static_cast<double>(duration);
    // Odd runs go backwards, so yoyo(1) ends where it began.
    return runsBack && run % 2 == 1 ? 1 - progress : progress;
}

void Tween::State::render(double progress)
{
    // Both ends bypass the curve, so one that does not hit 1 exactly, such as elasticOut, still
    // lands on the end value.
    const double share = progress <= 0 || progress >= 1 ? progress : curve(progress);
    for (const Track& track : tracks) {
        double value = share == 1 ? track.end : track.start + (track.end - track.start) * share;
        if (track.property.middle) {
            // The weight 4s(1 - s) is 0 at both ends and 1 at half way. From 0 to 100 with a
            // middle of 80, half way gives 50 + (80 - 50) = 80.
            value += 4 * share * (1 - share) * (*track.property.middle - (track.start + track.end) / 2);
        }
        track.property.set(value);
    }
}

Timer delayedCall(double seconds, Callback<> callback)
{
    return tweenClock().scheduler.schedule(secondsToMicros(seconds), std::move(callback));
}

void callWhen(std::function<bool()> condition, Callback<> callback, double seconds)
{
    if (!callback) {
        return;
    }
    if (condition()) {
        callback();
    } else {
        delayedCall(seconds, {programOwner(), [condition = std::move(condition), callback = std::move(callback),
                                               seconds] { callWhen(condition, callback, seconds); }});
    }
}

Tween::Tween(const Owner* owner, const void* identity, std::shared_ptr<const void> keptTarget, double seconds,
             bool isFrom)
{
    if (!identity) {
        throw std::invalid_argument("a tween needs a target");
    }
    const auto state = std::make_shared<State>(
        State{owner->lifetime(), identity, std::move(keptTarget), isFrom, secondsToMicros(std::max(seconds, 0.0))});
    // This list is what keeps the state alive; the handle holds it weakly.
    tweenClock().tweens.push_back(state);
    tweenClock().scheduleEnd(state);
    state_ = state;
}

TweenOf<const Owner> Tween::count(const Owner* owner, double from, double to, double seconds,
                                  std::function<void(double)> apply)
{
    Tween tween(owner, identityOf(owner), nullptr, seconds, false);
    // The empty name lets several counts of one owner run side by side. Their identity is the
    // owner's, so killing the owner's tweens stops them too.
    tween.addProperty({"", [from] { return from; }, std::move(apply), to});
    return {tween, owner};
}

void Tween::pauseAll()
{
    tweenClock().scheduler.pauseAll();
}

void Tween::resumeAll()
{
    tweenClock().scheduler.resumeAll();
}

void Tween::kill()
{
    if (const auto state = state_.lock()) {
        state->end.cancel();
    }
}

bool Tween::isActive() const
{
    const auto state = state_.lock();
    return state && state->isActive();
}

void Tween::kill(const void* identity)
{
    for (const auto& tween : tweenClock().tweens) {
        if (tween->identity == identity) {
            // Only cancels; a later tick() takes the tween off the list, so a callback may call
            // this while the list is being walked.
            tween->end.cancel();
        }
    }
}

bool Tween::isMoving(const void* identity)
{
    return std::ranges::any_of(tweenClock().tweens,
                               [&](const auto& tween) { return tween->identity == identity && tween->isActive(); });
}

// For a `from` tween the present value becomes the end and the given one applies at once: with x
// at 50, from 0 sets x to 0 and tracks 0 to 50. Like the setters below, it needs the tween to be
// still in the clock's list.
void Tween::addProperty(Property property)
{
    const auto state = state_.lock();
    const double given = property.value;
    const double end = state->isFrom ? property.get() : given;
    if (state->isFrom) {
        property.set(given);
    }
    state->tracks.push_back({std::move(property), given, end});
}

void Tween::setDelay(double seconds)
{
    const auto state = state_.lock();
    state->delay = secondsToMicros(std::max(seconds, 0.0));
    tweenClock().scheduleEnd(state);
}

void Tween::setEase(Ease curve)
{
    state_.lock()->curve = std::move(curve);
}

void Tween::setRepeats(int count, bool runsBack, double pauseSeconds)
{
    const auto state = state_.lock();
    // Anything below -1 counts as FOREVER.
    state->repeats = std::max(count, FOREVER);
    state->runsBack = runsBack;
    state->pause = secondsToMicros(pauseSeconds);
    tweenClock().scheduleEnd(state);
}

void Tween::setOnUpdate(Callback<> callback)
{
    state_.lock()->onUpdate = std::move(callback);
}

void Tween::setOnComplete(Callback<> callback)
{
    state_.lock()->onComplete = std::move(callback);
}

} // namespace platform
