#pragma once

#include "platform/core/Lifetime.h"

#include <array>
#include <cstring>
#include <functional>
#include <type_traits>
#include <utility>

namespace platform {

// Names a method, whatever its class, so that a listener can be found again. All zero for a lambda.
struct MethodId {
    std::array<char, 2 * sizeof(void*)> bytes{};

    template <class Method>
    static MethodId of(Method method)
    {
        MethodId id;
        if constexpr (std::is_member_function_pointer_v<Method> || std::is_pointer_v<Method>) {
            static_assert(sizeof method <= sizeof id.bytes);
            std::memcpy(id.bytes.data(), &method, sizeof method);
        }
        return id;
    }

    bool operator==(const MethodId&) const = default;
};

// A function together with its owner: `{this, &Window::close}` or `{this, [this] { ... }}`. The function takes
// either all of the arguments or none. Calling an empty callback, or one whose owner is gone, does nothing.
// During a call both the function and its owner stay in memory, whatever the function does to them.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class T, class Function>
    Callback(T* owner, Function function) : Callback(owner, MethodId::of(function), bind(owner, function))
    {
    }

    // For adapters that wrap a method but keep its identity.
    Callback(const Owner* owner, MethodId method, std::function<void(Args...)> function)
        : target_(std::make_shared<const Target>(Target{owner->lifetime(), method, std::move(function)}))
    {
    }

    // A callback without arguments serves wherever one with arguments is asked for.
    template <class Bare>
    requires(sizeof...(Args) > 0 && std::is_same_v<Bare, Callback<>>) Callback(const Bare& bare)
    {
        if (bare.target_) {
            target_ = std::make_shared<const Target>(
                Target{bare.target_->lifetime, bare.target_->method, [bare](Args...) { bare(); }});
        }
    }

    void operator()(Args... args) const
    {
        if (const auto target = target_) {
            if (const auto pin = target->lifetime.pin()) {
                target->function(std::forward<Args>(args)...);
            }
        }
    }

    // Whether a call would reach anybody.
    explicit operator bool() const { return target_ && target_->lifetime.isAlive(); }

    // This callback with its arguments filled in, for a later call.
    Callback<> with(std::decay_t<Args>... args) const
    {
        Callback<> bound;
        if (target_) {
            using Bound = std::remove_const_t<typename decltype(bound.target_)::element_type>;
            bound.target_ = std::make_shared<const Bound>(
                Bound{target_->lifetime, {}, [target = target_, args...] { target->function(args...); }});
        }
        return bound;
    }

    bool belongsTo(const Owner* owner) const { return target_ && target_->lifetime.belongsTo(owner); }

    // Null when it has none, or it is gone.
    const Owner* owner() const { return *this ? target_->lifetime.owner() : nullptr; }

    // Whether both name the same method of the same owner. No two lambdas are the same.
    bool isSameAs(const Callback& other) const
    {
        return target_ && other.target_ &&
               (target_ == other.target_ ||
                (target_->method != MethodId{} && target_->method == other.target_->method &&
                 target_->lifetime == other.target_->lifetime));
    }

private:
    template <class...>
    friend class Callback;

    struct Target {
        Lifetime lifetime;
        MethodId method;
        std::function<void(Args...)> function;
    };

    template <class T, class Function>
    static std::function<void(Args...)> bind([[maybe_unused]] T* owner, Function function)
    {
        if constexpr (!std::is_member_function_pointer_v<Function>) {
            if constexpr (std::is_invocable_v<Function&, Args...>) {
                return function;
            } else {
                return [function](Args...) mutable { function(); };
            }
        } else if constexpr (std::is_invocable_v<Function, T*, Args...>) {
            return [owner, function](Args... args) { (owner->*function)(std::forward<Args>(args)...); };
        } else {
            return [owner, function](Args...) { (owner->*function)(); };
        }
    }

    std::shared_ptr<const Target> target_;
};

} // namespace platform
