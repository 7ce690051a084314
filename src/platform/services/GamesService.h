#pragma once

#include "platform/core/Signal.h"

#include <string>

namespace platform {

// The service that keeps the player's achievements.
class GamesService {
public:
    virtual ~GamesService() = default;

    virtual bool isSignedIn() const = 0;

    virtual void signIn() = 0;
    Signal<> signInSucceeded;
    Signal<> signInFailed;
    Signal<> signedOut;

    // Unlocking twice is harmless. Throws std::runtime_error when the service refuses.
    virtual void unlockAchievement(const std::string& id) = 0;
};

} // namespace platform
