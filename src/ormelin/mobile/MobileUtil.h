#pragma once

#include "ormelin/Prelude.h"
#include "platform/services/CoreServices.h"

namespace ormelin {

struct MobileUtil {
    static std::string getAppVersion();

    // Asked of the device once. Empty on a device that cannot tell.
    static const DeviceDetails& getDeviceDetails();
};

} // namespace ormelin
