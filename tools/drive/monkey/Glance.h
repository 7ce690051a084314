#pragma once

#include "platform/core/Value.h"

#include <algorithm>
#include <functional>

namespace drive {

// What the monkey sees between two steps.
struct Glance {
    std::string screen;
    std::vector<std::string> windows;
    std::vector<std::string> buttons;
    std::vector<std::string> errors;
    bool isBusy = false;
    bool hasExited = false;

    // The board has no rows outside a level.
    std::vector<std::string> board;
    int handSize = 0;
    bool hasOpenMove = false;

    bool hasProfile = false;
    bool isSignedIn = false;
    int gold = 0;
    int storedGold = 0;
    int lives = 0;

    // All that the app store has sold to this device.
    int purchases = 0;

    bool isInLevel() const { return !board.empty(); }
    bool isOnGameScreen() const { return screen == "game"; }
    bool offers(std::string_view button) const { return std::ranges::count(buttons, button) > 0; }

    // `ask` answers a command. None that it is given changes the game.
    static Glance take(const std::function<platform::Value(const std::string&)>& ask);
};

} // namespace drive
