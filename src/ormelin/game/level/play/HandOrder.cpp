/*
 * Opens a gap at a chosen slot by sliding tiles into empty slots.
 */
#include "ormelin/game/level/play/HandOrder.h"

#include <utility>

namespace ormelin {

void HandOrder::makeRoom(std::vector<int>& slots, int slot)
{
    const auto shift = [&](int from, int to) {
        if (slots[to] == EMPTY) {
            std::swap(slots[from], slots[to]);
        }
    };
    // With slot 2, {EMPTY, 1, 2, 3} becomes {1, 2, EMPTY, 3}.
    for (int from = 1; from <= slot; ++from) {
        shift(from, from - 1);
    }
    for (int from = static_cast<int>(slots.size()) - 2; from >= slot; --from) {
        shift(from, from + 1);
    }
}

} // namespace ormelin
