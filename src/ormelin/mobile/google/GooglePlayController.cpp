/*
 * Wraps the device's games service, which init() has to fetch first; without one the player counts
 * as signed out and requests do nothing.
 */
#include "ormelin/mobile/google/GooglePlayController.h"

#include "platform/services/Services.h"

namespace ormelin {

void GooglePlayController::init()
{
    service_ = deviceServices().games;
}

bool GooglePlayController::loggedIn() const
{
    return service_ && service_->isSignedIn();
}

void GooglePlayController::signIn() const
{
    if (service_) {
        service_->signIn();
    }
}

void GooglePlayController::completeAchievement(const std::string& id) const
{
    // A runtime error from the service ends here, so that callers can go on with the game.
    try {
        if (loggedIn()) {
            service_->unlockAchievement(id);
        }
    } catch (const std::runtime_error& error) {
        log::debug("[GooglePlayController] {}", error.what());
    }
}

} // namespace ormelin
