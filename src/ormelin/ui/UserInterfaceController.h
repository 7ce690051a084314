#pragma once

#include "ormelin/ui/MobileUserInterfaceView.h"

namespace ormelin {

// The way to the top bar. Until init() has built it, every operation does nothing.
class UserInterfaceController : public Singleton<UserInterfaceController> {
public:
    using Singleton::Singleton;

    void init();

    // Off the screen at once as a level starts, and back at its end.
    void initGame();
    void endGame();

    // With a slide.
    void show();
    void hide();

    // Makes both counters agree with a profile that has replaced another.
    void refreshProfile();

    // The lives have changed without the bar showing it: a level has spent one, or a win has given it back.
    void noteUnshownLives(int difference);

    // What a window that stands below the bar leaves free, in pixels; 0 before there is a bar.
    int barHeight() const;

    std::shared_ptr<MobileUserInterfaceView> view;
};

} // namespace ormelin
