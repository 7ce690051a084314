#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

// Tells the player, once a run and on the map, that the device does not take what the game saves. The game goes on
// from what it holds, and saves it all as soon as the device takes it again.
struct UnsavedNotice {
    // After the local store has been opened.
    static void watch();
};

} // namespace ormelin
