#pragma once

#include "platform/core/Bitmap.h"

// What is on the screen, in both display trees, for tools that play the game.
namespace platform {

struct ScreenButton {
    std::string name;

    // Cut to the screen.
    Rect bounds;

    // Where a touch reaches it: the centre, unless that is covered.
    Point spot;
};

// The named controls that a touch would reach now, topmost first.
std::vector<ScreenButton> reachableButtons();

// Whether a press at the point would be one on a button.
bool isButtonAt(Point point);

// Both trees, drawn in software. Throws std::logic_error while drawing is off.
Bitmap captureScreen();

// Bottom first, rasterised ones too.
std::vector<DrawnText> textsOnScreen();

} // namespace platform
