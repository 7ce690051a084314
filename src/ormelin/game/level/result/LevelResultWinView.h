#pragma once

#include "ormelin/Prelude.h"
#include "platform/core/SelfHeld.h"
#include "velloqengine/display/Displays.h"

namespace ormelin {

// The banner that announces a completed level. It drops in, leaves by itself, and needs no holder.
class LevelResultWinView : public SelfHeld {
public:
    // Calls back as it starts to leave, and when it has gone.
    static void show(Callback<> onLeaving, Callback<> onGone);
    // Draws the banner's art on another thread, for show() to show it without drawing it.
    static void drawAhead();

private:
    void dropIn();
    void leave(const Callback<>& onGone);

    ClipPtr banner_;
};

} // namespace ormelin
