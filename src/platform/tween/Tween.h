#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Scheduler.h"
#include "platform/tween/Ease.h"

#include <optional>
#include <stdexcept>
#include <string_view>

namespace platform {

// A call after some seconds on the tween clock. A delay of one frame or less means the next frame.
Timer delayedCall(double seconds, Callback<> callback);

// Calls back at once if the condition holds, else tests it again every `seconds` until it does.
void callWhen(std::function<bool()> condition, Callback<> callback, double seconds = 0.1);

template <class Target>
class TweenOf;

// Animates numbers over time, from the next frame on:
//     Tween::to(this, sprite, 0.4).x(120).alpha(0).delay(0.2).ease(ease::quintIn).onComplete({this, &View::destroy});
// A tween is dropped with its owner. A target given as shared_ptr is kept alive by the tween; one given as a plain
// pointer must be the owner or live as long. When a tween starts it takes its properties over from running tweens of
// the same target, and one that is left with none ends without completing.
// The object is only a handle: letting go of it stops nothing.
class Tween {
public:
    static constexpr int FOREVER = -1;

    Tween() = default;

    // From the values at the end of the delay to those given.
    template <class Pointer>
    static auto to(const Owner* owner, const Pointer& target, double seconds)
    {
        return make(owner, target, seconds, false);
    }

    // From the values given, which apply at once, back to the present ones.
    template <class Pointer>
    static auto from(const Owner* owner, const Pointer& target, double seconds)
    {
        return make(owner, target, seconds, true);
    }

    // Hands a number on its way from one value to another to a function.
    static TweenOf<const Owner> count(const Owner* owner, double from, double to, double seconds,
                                      std::function<void(double)> apply);

    // Stops the tweens of a target where they are, without completion. Null is harmless.
    template <class Pointer>
    static void killTweensOf(const Pointer& target)
    {
        kill(identityOf(std::to_address(target)));
    }

    template <class Pointer>
    static bool isTweening(const Pointer& target)
    {
        return isMoving(identityOf(std::to_address(target)));
    }

    // These act on the tweens and delayed calls that exist at the time.
    static void pauseAll();
    static void resumeAll();

    void kill();
    bool isActive() const;

    struct State;

protected:
    struct Property {
        std::string_view name;
        std::function<double()> get;
        std::function<void(double)> set;
        double value;
        std::optional<double> middle;
    };

    Tween(const Owner* owner, const void* identity, std::shared_ptr<const void> keptTarget, double seconds,
          bool isFrom);

    void addProperty(Property property);
    void setDelay(double seconds);
    void setEase(Ease curve);
    void setRepeats(int count, bool runsBack, double pauseSeconds);
    void setOnUpdate(Callback<> callback);
    void setOnComplete(Callback<> callback);

private:
    template <class T>
    static const void* identityOf(const T* target)
    {
        if constexpr (std::is_polymorphic_v<T>) {
            return dynamic_cast<const void*>(target);
        } else {
            return target;
        }
    }

    template <class T>
    static TweenOf<T> make(const Owner* owner, const std::shared_ptr<T>& target, double seconds, bool isFrom)
    {
        return {Tween(owner, identityOf(target.get()), target, seconds, isFrom), target.get()};
    }

    template <class T>
    static TweenOf<T> make(const Owner* owner, T* target, double seconds, bool isFrom)
    {
        return {Tween(owner, identityOf(target), nullptr, seconds, isFrom), target};
    }

    static void kill(const void* identity);
    static bool isMoving(const void* identity);

    std::weak_ptr<State> state_;
};

// A tween as it is being described. Each property needs the getter and setter of that name on the target.
template <class Target>
class TweenOf : public Tween {
public:
    TweenOf(Tween tween, Target* target) : Tween(std::move(tween)), target_(target) {}

    TweenOf& x(double value) { return property("x", &Target::x, &Target::setX, value); }
    TweenOf& y(double value) { return property("y", &Target::y, &Target::setY, value); }
    TweenOf& position(Point point) { return x(point.x).y(point.y); }
    TweenOf& alpha(double value) { return property("alpha", &Target::alpha, &Target::setAlpha, value); }
    TweenOf& scaleX(double value) { return property("scaleX", &Target::scaleX, &Target::setScaleX, value); }
    TweenOf& scaleY(double value) { return property("scaleY", &Target::scaleY, &Target::setScaleY, value); }
    TweenOf& scale(double value) { return scaleX(value).scaleY(value); }
    TweenOf& width(double value) { return property("width", &Target::width, &Target::setWidth, value); }
    TweenOf& height(double value) { return property("height", &Target::height, &Target::setHeight, value); }
    TweenOf& rotation(double value) { return property("rotation", &Target::rotation, &Target::setRotation, value); }

    // Moves on a curve that passes through the middle point at half way.
    TweenOf& curve(Point middle, Point end)
    {
        property("x", &Target::x, &Target::setX, end.x, middle.x);
        return property("y", &Target::y, &Target::setY, end.y, middle.y);
    }

    // Any other number of the target. The name, a literal, is what another tween takes it over by.
    template <class Getter, class Setter>
    TweenOf& property(std::string_view name, Getter get, Setter set, double value, std::optional<double> middle = {})
    {
        addProperty({name, [target = target_, get]() -> double { return std::invoke(get, *target); },
                     [target = target_, set](double number) { std::invoke(set, *target, number); }, value, middle});
        return *this;
    }

    TweenOf& delay(double seconds) { return setDelay(seconds), *this; }

    // The default is ease::quadOut.
    TweenOf& ease(Ease curve) { return setEase(std::move(curve)), *this; }

    // Runs `count` more times, or FOREVER: each time from the start, or back and forth.
    TweenOf& repeat(int count, double pauseSeconds = 0) { return setRepeats(count, false, pauseSeconds), *this; }
    TweenOf& yoyo(int count, double pauseSeconds = 0) { return setRepeats(count, true, pauseSeconds), *this; }

    TweenOf& onUpdate(Callback<> callback) { return setOnUpdate(std::move(callback)), *this; }
    TweenOf& onComplete(Callback<> callback) { return setOnComplete(std::move(callback)), *this; }

private:
    Target* target_;
};

} // namespace platform
