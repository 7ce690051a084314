#pragma once

#include "platform/core/Callback.h"
#include "platform/core/Errors.h"

#include <algorithm>
#include <vector>

namespace platform {

// A list of listeners, called in the order of adding. A method added twice is there once, and is removed by naming
// it again: `touched.add({this, &View::onTouch})`, `touched.remove({this, &View::onTouch})`.
// Anything is legal during an emission: a listener removed is not called, one added waits for the next.
template <class... Args>
class Signal {
public:
    using Listener = Callback<Args...>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() { clear(); }

    void add(Listener listener)
    {
        removeIf([](const Listener& other) { return !other; });
        if (!contains(listener)) {
            entries_.push_back(std::make_shared<Listener>(std::move(listener)));
        }
    }

    // True when it was there.
    bool remove(const Listener& listener)
    {
        return removeIf([&](const Listener& other) { return other.isSameAs(listener); });
    }

    bool removeAllOf(const Owner* owner)
    {
        return removeIf([&](const Listener& other) { return other.belongsTo(owner); });
    }

    void clear()
    {
        removeIf([](const Listener&) { return true; });
    }

    bool contains(const Listener& listener) const
    {
        return std::any_of(entries_.begin(), entries_.end(), [&](auto& entry) { return entry->isSameAs(listener); });
    }

    bool isEmpty() const
    {
        return std::none_of(entries_.begin(), entries_.end(), [](auto& entry) { return bool(*entry); });
    }

    // Those of the listeners that are still there, in the order of adding.
    std::vector<const Owner*> owners() const
    {
        std::vector<const Owner*> found;
        for (const auto& entry : entries_) {
            if (const Owner* owner = entry->owner()) {
                found.push_back(owner);
            }
        }
        return found;
    }

    // An exception ends the emission and reaches the sender.
    void emit(Args... args) const
    {
        for (const auto& entry : Entries(entries_)) {
            (*entry)(args...);
        }
    }

    // For senders at the root of a call chain: an exception is reported and the next listener is called.
    void emitGuarded(Args... args) const
    {
        for (const auto& entry : Entries(entries_)) {
            guarded([&] { (*entry)(args...); });
        }
    }

private:
    using Entries = std::vector<std::shared_ptr<Listener>>;

    bool removeIf(const std::function<bool(const Listener&)>& matches)
    {
        // What a listener captured may do anything as it dies, so it dies after the list is whole again.
        std::vector<Listener> removed;
        std::erase_if(entries_, [&](const auto& entry) {
            if (!matches(*entry)) {
                return false;
            }
            removed.push_back(std::exchange(*entry, {}));
            return true;
        });
        return !removed.empty();
    }

    Entries entries_;
};

} // namespace platform
