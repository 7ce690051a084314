#pragma once

#include "ormelin/Prelude.h"

namespace platform {
class GamesService;
}

namespace ormelin {

// The games service, on a device that has one.
class GooglePlayController : public Singleton<GooglePlayController> {
public:
    using Singleton::Singleton;

    void init();
    bool loggedIn() const;
    void signIn() const;

    // Dropped while the player is not signed in. A refusal is ignored.
    void completeAchievement(const std::string& id) const;

private:
    GamesService* service_ = nullptr;
};

} // namespace ormelin
