#pragma once

#include <memory>

namespace platform {

class Owner;

// Tells whether an owner still wants the callbacks that it registered at some moment.
class Lifetime {
public:
    // Holds an owner in memory, if it is held by shared_ptr. False when the lifetime is over.
    struct Pin {
        bool alive = false;
        std::shared_ptr<const Owner> owner;
        explicit operator bool() const { return alive; }
    };

    bool isAlive() const;
    Pin pin() const;
    bool belongsTo(const Owner* owner) const { return state_ && state_->owner == owner; }
    const Owner* owner() const { return state_ ? state_->owner : nullptr; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Owner;

    struct State {
        const Owner* owner;
        std::shared_ptr<State> parent;
    };
    std::shared_ptr<State> state_;
};

// The base of everything that registers callbacks: they are dropped with it, or when it calls dropCallbacks().
class Owner : public std::enable_shared_from_this<Owner> {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner();

    // Ends every delayed call, tween, timer, reply and listener registered so far. New ones may follow.
    void dropCallbacks();

    Lifetime lifetime() const;

protected:
    explicit Owner(const Owner* parent) : parent_(parent) {}

private:
    const Owner* parent_ = nullptr;
    mutable Lifetime lifetime_;
};

// A member that owns a group of its holder's callbacks, so that they can be dropped apart from the rest:
//     Scope step_{this};  ...  delayedCall(1, {&step_, [this] { showHand(); }});  ...  step_.dropCallbacks();
class Scope final : public Owner {
public:
    explicit Scope(const Owner* holder) : Owner(holder) {}
};

// The shared_ptr that holds an object. Not for use in its constructor.
template <class T>
std::shared_ptr<T> sharedFrom(T* object)
{
    return std::shared_ptr<T>(object->shared_from_this(), object);
}

// The owner of the callbacks of classes that have only static members. It lives as long as the program.
const Owner* programOwner();

} // namespace platform
