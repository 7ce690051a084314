#pragma once

namespace ormelin {

// Highlights the tiles of a move in the making while Play would accept it. Without a level view it does nothing.
struct LevelRealTimeValidationUtil {
    // Checks 0.1 s from now: after a drop, a return to the hand, or the closing of the letter picker.
    static void scheduleCheck();
    static void check();
    static void removeEffects();
};

} // namespace ormelin
