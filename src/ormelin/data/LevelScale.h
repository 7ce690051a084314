#pragma once

namespace ormelin {

// Layout factors of the older windows.
struct LevelScale {
    static inline double SCALE_PCT = 1;
    static inline int SCALE = 47;
};

} // namespace ormelin
