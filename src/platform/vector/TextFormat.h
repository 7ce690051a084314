#pragma once

#include "platform/vector/Paint.h"

namespace platform::vec {

// M PLUS 2 ExtraBold, and Quicksand Bold. What the second lacks is taken from the first.
enum class Font { heading, body };

enum class Align { left, center, right };
enum class VerticalAlign { top, middle, bottom };

struct TextFormat {
    Font font = Font::heading;
    double size = 20;

    // A gradient runs down the letters of each line.
    Fill fill;
    Align align = Align::center;
    VerticalAlign verticalAlign = VerticalAlign::middle;

    // Whether lines may break between words.
    bool wraps = true;

    // From one line to the next, as a multiple of the size.
    double lineHeight = 1.2;
    double letterSpacing = 0;

    bool operator==(const TextFormat&) const = default;
};

} // namespace platform::vec
