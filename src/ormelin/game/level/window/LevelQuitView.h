#pragma once

#include "ormelin/display/StageWindow.h"

namespace ormelin {

class Dimmer;

// Asks whether to give the level up, or to leave the game.
class LevelQuitView : public StageWindow {
public:
    // Does nothing while one is open, or for a level that is over.
    static void create(bool isQuitLevel = true);
    // Draws the art of the window that gives a level up on another thread, for create() to show it without drawing it.
    static void drawAhead();
    explicit LevelQuitView(bool isQuitLevel) : isQuitLevel_(isQuitLevel) {}

    static inline bool isOpen = false;

private:
    static ClipPtr createArt(bool isQuitLevel);

    void build();
    void onOk();
    void hide();
    void destroy();

    const bool isQuitLevel_;
    bool unlocksMap_ = true;
    std::shared_ptr<Dimmer> dimmer_;
};

} // namespace ormelin
