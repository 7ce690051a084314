#pragma once

#include <vector>

namespace ormelin {

// The slots of a hand, each holding the index of a tile or nothing.
struct HandOrder {
    static constexpr int EMPTY = -1;

    // Frees a slot by moving the tiles between it and an empty slot one step toward that.
    static void makeRoom(std::vector<int>& slots, int slot);
};

} // namespace ormelin
