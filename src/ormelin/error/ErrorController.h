#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

// Connects the game to the error-tracking service, which from then on hears every reported error.
struct ErrorController {
    // The environment "development" leaves the service alone.
    static void init(const std::string& environment);

    // Hands a caught error to the service, or throws it again when that has not been started.
    static void reportOrThrow(const std::runtime_error& error);

    static inline bool available = false;
};

} // namespace ormelin
