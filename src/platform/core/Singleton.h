#pragma once

#include "platform/core/Lifetime.h"

namespace platform {

// The base of a class with one instance, made on first use and never destroyed:
//     class MapController : public Singleton<MapController> {
//     public:
//         using Singleton::Singleton;             // or: explicit MapController(Key key) : Singleton(key) { ... }
// Only getInstance() has the key. A constructor must not lead back to its own getInstance().
template <class T>
class Singleton : public Owner {
protected:
    class Key {
        friend class Singleton;
        Key() = default;
    };

public:
    explicit Singleton(Key) {}

    static T& getInstance()
    {
        static T* const instance = new T(Key());
        return *instance;
    }
};

} // namespace platform
