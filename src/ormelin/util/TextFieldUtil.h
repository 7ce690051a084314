#pragma once

#include "ormelin/Prelude.h"
#include "velloqengine/display/Displays.h"

namespace ormelin {

struct TextFieldUtil {
    // Fills the letters with a gradient from top to bottom. The ratios run from 0 to 255.
    static void applyGradient(vec::TextField& field, const std::vector<Color>& colors,
                              const std::vector<double>& alphas, const std::vector<int>& ratios);
};

} // namespace ormelin
