#pragma once

#include "ormelin/Prelude.h"
#include "platform/core/SelfHeld.h"
#include "velloqengine/display/Displays.h"

namespace ormelin {

class LevelModel;
class LevelView;

// The pop-up that says what a level asks. It leaves by itself or at a tap, and its closing starts the level.
class LevelGoal : public SelfHeld {
public:
    // For the level on screen, if there is one. It keeps itself alive.
    static void create();
    // Draws the art of the level's goal on another thread, for create() to show it without drawing it.
    static void drawAhead(const LevelModel& level);

    // No pop-up is open.
    static inline bool isNull = true;

private:
    void open(const LevelModel& level);
    void dropIn();
    void acceptTaps();
    void leave(double seconds, double soundDelay);
    void destroy();

    std::weak_ptr<LevelView> view_;
    ContainerPtr backdrop_;
    ClipPtr art_;

    // What can send the pop-up away: a tap, or its time running out.
    Scope exits_{this};
};

} // namespace ormelin
