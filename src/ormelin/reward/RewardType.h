#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

// The codes of prizes. Only gold and lives are ever credited.
struct RewardType {
    // The next continue is free; no window opens.
    static constexpr int PLAYS = -1;
    static constexpr int NONE = 0;
    static constexpr int GOLD = 1;
    static constexpr int LIFE = 2;
    static constexpr int HINT = 3;
    static constexpr int SHUFFLE = 4;
    static constexpr int WAND = 5;
    static constexpr int HAMMER = 6;
    static constexpr int RAINBOW = 7;
    static constexpr int SWITCH = 8;
    static constexpr int EXPIRED = 9;
    static constexpr int USED = 10;

    // "100 bars", "1 life"; a blank for any other code.
    static std::string getAmountText(int amount, int code);
};

} // namespace ormelin
