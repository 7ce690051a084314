/*
 * Turns three parallel lists into the stops of one gradient.
 */
#include "ormelin/util/TextFieldUtil.h"

#include "platform/vector/TextField.h"

namespace ormelin {

void TextFieldUtil::applyGradient(vec::TextField& field, const std::vector<Color>& colors,
                                  const std::vector<double>& alphas, const std::vector<int>& ratios)
{
    vec::Gradient gradient;
    for (size_t i = 0; i < colors.size(); ++i) {
        // Ratio 51 becomes 0.2. Fewer ratios or alphas than colours throw std::out_of_range,
        // before the field is touched.
        gradient.push_back({ratios.at(i) / 255.0, colors[i], alphas.at(i)});
    }
    field.setGradient(std::move(gradient));
}

} // namespace ormelin
