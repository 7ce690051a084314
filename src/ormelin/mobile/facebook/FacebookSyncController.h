#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

// Uploads the progress that the device holds to the account.
class FacebookSyncController : public Singleton<FacebookSyncController> {
public:
    using Singleton::Singleton;

    // Calls back whatever the reply; at once when there is no level list yet.
    void syncData(Callback<> callback);
};

} // namespace ormelin
