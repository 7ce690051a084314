#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

class PieceView;

struct PieceBombExplosion {
    // Plays the blast over a tile, in the tile's parent.
    static void create(const PieceView& tile);
};

} // namespace ormelin
