#pragma once

namespace ormelin {

struct GlobalLevel {
    // The player has asked to try a lost level again, and has not played or closed a level detail since.
    static inline bool isRestart = false;
};

} // namespace ormelin
