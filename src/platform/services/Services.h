#pragma once

#include "platform/services/AddressOpener.h"
#include "platform/services/Attribution.h"
#include "platform/services/Billing.h"
#include "platform/services/CoreServices.h"
#include "platform/services/ErrorTracker.h"
#include "platform/services/GamesService.h"
#include "platform/services/SocialNetwork.h"

namespace platform {

// The services of the device. One that it lacks is null: `if (auto* core = deviceServices().core) ...`
struct DeviceServices {
    CoreServices* core = nullptr;
    Billing* billing = nullptr;
    SocialNetwork* social = nullptr;
    GamesService* games = nullptr;
    Attribution* attribution = nullptr;
    ErrorTracker* errorTracker = nullptr;
    AddressOpener* addressOpener = nullptr;
};

// Empty until startDevice() fills it. A test may put in services of its own.
DeviceServices& deviceServices();

} // namespace platform
