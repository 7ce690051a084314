#pragma once

#include "ormelin/game/level/model/Cell.h"

#include <optional>

namespace ormelin {

// Keeps the letters of the first lessons on their cells.
struct TutorialHelper {
    // Where a tile goes that is dropped on a cell; nowhere means back to the hand. While a turn has a lesson's word to
    // lay, only its letters are taken, each on or next to its own cell.
    static std::optional<Cell> findCell(int levelNumber, int turn, char letter, Cell dropped);
};

} // namespace ormelin
