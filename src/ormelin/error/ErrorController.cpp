/*
 * Starts the device's error tracker outside development, and decides by `available` where a caught
 * error goes. Until init() has set that flag, reportOrThrow() throws; a device without a tracker
 * is treated like development.
 */
#include "ormelin/error/ErrorController.h"

#include "ormelin/mobile/MobileUtil.h"
#include "platform/services/Services.h"
#include "platform/storage/BuildSettings.h"

namespace ormelin {

void ErrorController::init(const std::string& environment)
{
    ErrorTracker* tracker = deviceServices().errorTracker;
    if (tracker && environment != "development") {
        tracker->start(BuildSettings::current().errorTrackingToken, environment);
        tracker->setCodeVersion(MobileUtil::getAppVersion());
        available = true;
    }
}

void ErrorController::reportOrThrow(const std::runtime_error& error)
{
    if (!available) {
        throw error;
    }
    reportError(error.what());
}

} // namespace ormelin
