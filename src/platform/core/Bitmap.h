#pragma once

#include "platform/core/Geometry.h"

#include <string>
#include <vector>

namespace platform {

// A text that was drawn into a bitmap, kept so that tools can read the screen.
struct DrawnText {
    std::string text;
    Rect bounds;
    bool overflows = false;
};

// Rows of premultiplied 0xAARRGGBB pixels, without padding. Passed around as shared_ptr<Bitmap>.
class Bitmap {
public:
    static constexpr int MAX_SIDE = 16384;

    // Throws std::length_error when a side is below 1 or above MAX_SIDE.
    Bitmap(int width, int height, uint32_t fill = 0);

    // A headless host can switch drawing off: bitmaps made from then on have a size and no pixels.
    static bool drawsPixels();
    static void setDrawsPixels(bool draws);

    int width() const { return width_; }
    int height() const { return height_; }
    bool hasPixels() const { return !pixels_.empty(); }
    uint32_t* pixels() { return pixels_.data(); }
    const uint32_t* pixels() const { return pixels_.data(); }
    uint32_t pixel(int x, int y) const { return pixels_.at(size_t(y) * width_ + x); }

    std::vector<DrawnText> texts;

private:
    int width_;
    int height_;
    std::vector<uint32_t> pixels_;
};

} // namespace platform
