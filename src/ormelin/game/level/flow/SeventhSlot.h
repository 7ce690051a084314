#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

// The hand's seventh slot, which opens by itself late in the game and can be bought before.
class SeventhSlot : public Owner {
public:
    static constexpr int UNLOCK_LEVEL = 201;

    // Six or seven, for the current player.
    static int handSize();

    // Waits for the answer however long it takes, and whatever becomes of the level.
    void buy(int levelNumber);

    // Gives the player the slot for good, on the account too.
    static void unlock();

private:
    void grant();
};

} // namespace ormelin
