#pragma once

#include "ormelin/Prelude.h"
#include "velloqengine/display/AbstractScreen.h"

namespace ormelin {

// The screen of the world map.
class MobileMapScreen : public AbstractScreen {
public:
    using AbstractScreen::AbstractScreen;

    // The map's input lock, which every window takes while it is open.
    static inline bool isEnable = false;
    static void enable();
    static void disable();
};

} // namespace ormelin
