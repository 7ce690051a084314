#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

struct DeviceNetController {
    // Asked anew at each call. A device that cannot tell counts as online.
    static bool hasInternet();
};

} // namespace ormelin
