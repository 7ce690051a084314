#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

// The colour of a floating score tells its cause.
struct ScoreColor {
    static constexpr Color NORMAL_SCORE = 0xFF9D2B;
    static constexpr Color ILUSION_SCORE = 0x782186;
    static constexpr Color BOX_SCORE = 0x844601;
    static constexpr Color MUSGO_SCORE = 0x00B22D;
};

} // namespace ormelin
