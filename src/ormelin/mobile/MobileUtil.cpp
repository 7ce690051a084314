/*
 * Gives the application's version and the device's details, which are fetched at the first call
 * and kept in a static.
 */
#include "ormelin/mobile/MobileUtil.h"

#include "platform/host/Application.h"
#include "platform/services/Services.h"

namespace ormelin {

std::string MobileUtil::getAppVersion()
{
    return Application::version();
}

const DeviceDetails& MobileUtil::getDeviceDetails()
{
    static const DeviceDetails details =
        deviceServices().core ? deviceServices().core->deviceDetails() : DeviceDetails{};
    return details;
}

} // namespace ormelin
