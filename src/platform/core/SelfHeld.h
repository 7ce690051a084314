#pragma once

#include "platform/core/Lifetime.h"

namespace platform {

// The base of an owner that may have to live with nobody holding it, such as a window that is opened and forgotten.
class SelfHeld : public Owner {
public:
    // Keeps the object, which must be held by shared_ptr, until release(). Not for use in a constructor.
    void keepAlive();

    // Lets go in the next frame, so the object is still there for the rest of the calling method.
    void release();
};

} // namespace platform
