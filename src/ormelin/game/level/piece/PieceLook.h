#pragma once

#include "ormelin/Prelude.h"
#include "velloqengine/display/Displays.h"

#include <string>

namespace ormelin {

// All that a tile's picture depends on. Each look is rasterised once in a run.
struct PieceLook {
    enum class Face { plain, playable, gold, ilusion, bomb, ilusionBomb, target, hat, hole };

    // Names the texture and the pool of images: "piece_bomb_T_4_0".
    std::string id() const;
    TexturePtr texture() const;

    Face face = Face::plain;
    char letter = ' ';
    // A bomb's moves or a pouch's words, and the multiplier; 0 shows none.
    int countdown = 0;
    int multiplier = 0;
    // With the rivets of a tile that the player did not place.
    bool isFixed = false;
};

} // namespace ormelin
