/*
 * Decides whether callbacks registered by an owner may still run. An Owner and the Lifetime copies
 * it hands out share one State; clearing the owner in it ends them together. States link to the
 * parent's, so dropping a holder's callbacks ends those of its scopes too.
 */
#include "platform/core/Lifetime.h"

namespace platform {

namespace {

// True from the moment the last shared_ptr lets go, while the destructors of derived classes are still running.
bool isBeingDeleted(const Owner& owner)
{
    const std::weak_ptr<const Owner> self = owner.weak_from_this();
    const std::weak_ptr<const Owner> neverShared;
    // An expired pointer alone could also mean an owner never held by shared_ptr, such as one on
    // the stack. Ordering differently from an empty weak_ptr shows that this one was once shared.
    return self.expired() && (self.owner_before(neverShared) || neverShared.owner_before(self));
}

} // namespace

bool Lifetime::isAlive() const
{
    for (const State* state = state_.get(); state; state = state->parent.get()) {
        if (!state->owner || isBeingDeleted(*state->owner)) {
            return false;
        }
    }
    return state_ != nullptr;
}

Lifetime::Pin Lifetime::pin() const
{
    if (!isAlive()) {
        return {};
    }
    // A scope is a part of its holder, so the outermost owner is the one to keep in memory. If
    // that was never shared, the pin is alive with a null pointer.
    const State* outermost = state_.get();
    while (outermost->parent) {
        outermost = outermost->parent.get();
    }
    return {true, outermost->owner->weak_from_this().lock()};
}

Owner::~Owner()
{
    dropCallbacks();
}

void Owner::dropCallbacks()
{
    if (lifetime_.state_) {
        lifetime_.state_->owner = nullptr;
        lifetime_.state_.reset();
    }
}

Lifetime Owner::lifetime() const
{
    const auto parentState = parent_ ? parent_->lifetime().state_ : nullptr;
    // A parent that dropped its callbacks has a new state, so this owner needs one as well; the
    // old one would stay dead through its link.
    if (!lifetime_.state_ || lifetime_.state_->parent != parentState) {
        if (lifetime_.state_) {
            lifetime_.state_->owner = nullptr;
        }
        lifetime_.state_ = std::make_shared<Lifetime::State>(Lifetime::State{this, parentState});
    }
    return lifetime_;
}

const Owner* programOwner()
{
    static const Owner* const owner = new Owner;
    return owner;
}

} // namespace platform
