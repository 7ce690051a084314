#pragma once

namespace ormelin {

struct MobileLevelData {
    // From the 40 units of a tile's art to the pixels of a hand tile. Start-up sets it.
    static inline double PIECE_SCALE = 1;
};

} // namespace ormelin
