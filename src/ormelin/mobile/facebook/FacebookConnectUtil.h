#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

// The connects and the requests for the friends permission that the player starts. Each ends by bringing the running
// game up to date.
struct FacebookConnectUtil {
    // For a gate, or from the result window, which shows no busy view. `onFailed` runs when the log-in is cancelled
    // or fails, so that the caller can offer it again.
    static void connect(bool unlock = false, bool resultView = false, const Callback<>& onFailed = {});

    // The callback runs once, whatever the outcome; it can ask the session. Without one the ranking is loaded again.
    static void requestFriendsPermission(const Callback<>& callback = {});

    // Takes a connect's busy view away.
    static void destroy();
};

} // namespace ormelin
