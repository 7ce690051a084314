#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

// Plans the reminders that call the player back.
struct NotificationUtil {
    static void create() {}
};

} // namespace ormelin
