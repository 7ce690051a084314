#pragma once

#include "platform/vector/TextFormat.h"

#include <optional>
#include <string>
#include <string_view>

namespace platform::gpu {

// The look that a font's name stands for. The outline's width and the shadow's offset are shares of the text's size.
struct FontStyle {
    vec::Font face = vec::Font::heading;

    // Where there is one, it takes the place of the text's colour.
    vec::Gradient gradient;
    std::optional<vec::Outline> outline;
    std::optional<vec::Shadow> shadow;

    // Reads a .font file, whose fields are all optional. Throws FormatError.
    //     {"face": "body", "gradient": ["#FFFFFF", "#FFD23F"], "outline": "#4A2A12", "outlineWidth": 0.1, "shadow":
    //     0.08}
    static FontStyle parse(std::string_view json);

    static void define(std::string name, FontStyle style);

    // An unknown name gives the plain heading face.
    static FontStyle named(std::string_view name);
};

} // namespace platform::gpu
