/*
 * Asks the core service whether the network is reachable; without that service it answers yes.
 */
#include "ormelin/mobile/DeviceNetController.h"

#include "platform/services/Services.h"

namespace ormelin {

bool DeviceNetController::hasInternet()
{
    const CoreServices* core = deviceServices().core;
    return !core || core->isNetworkReachable();
}

} // namespace ormelin
