#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

struct SyncFacebookData {
    // The progress that the device's store holds, as the server takes it. None before there is a level list.
    static Value getMobileToFacebook();
};

} // namespace ormelin
