#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

// The connects that the player starts.
struct FacebookConnectUtil {
    static void connect(bool /*unlock*/ = false, bool /*resultView*/ = false) {}
    static void requestFriendsPermission(const Callback<>& callback) { callback(); }
};

} // namespace ormelin
