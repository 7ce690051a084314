#pragma once

#include "ormelin/game/level/piece/PieceModel.h"

namespace ormelin {

// Where the first lessons want their letters.
struct TutorialHelper {
    // Whether a tile dropped on the cell goes back to the hand; if not, it goes to `g`.
    static bool isGoDown(int /*levelNumber*/, const PieceView& /*tile*/, int /*turn*/, Cell cell)
    {
        g = cell;
        return false;
    }

    static inline Cell g;
};

} // namespace ormelin
