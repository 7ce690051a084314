#pragma once

namespace ormelin {

struct HeartGlobal {
    // The lives window has been closed with no life left in this run.
    static inline bool isRunOutOfLives = false;
};

} // namespace ormelin
