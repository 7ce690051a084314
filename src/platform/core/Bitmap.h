#pragma once

#include "platform/core/Geometry.h"

#include <memory>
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
    // Clear pixels that are about to be painted whole, whose pages are given at once (see allocateToWrite()).
    static Bitmap toPaint(int width, int height);
    Bitmap(const Bitmap& other);
    Bitmap& operator=(const Bitmap& other);
    Bitmap(Bitmap&&) noexcept = default;
    Bitmap& operator=(Bitmap&&) noexcept = default;

    // A headless host can switch drawing off: bitmaps made from then on have a size and no pixels.
    static bool drawsPixels();
    static void setDrawsPixels(bool draws);

    int width() const { return width_; }
    int height() const { return height_; }
    bool hasPixels() const { return pixels_ != nullptr; }
    uint32_t* pixels() { return pixels_.get(); }
    const uint32_t* pixels() const { return pixels_.get(); }
    // Throws std::out_of_range outside the bitmap or without pixels.
    uint32_t pixel(int x, int y) const;

    // The bytes of its block of pixels, which may be more than its pixels take once it has been cleared() to a
    // smaller size.
    size_t blockBytes() const { return pixels_ ? pixels_.get_deleter().bytes : 0; }
    // Clear pixels of the size, in this block where it holds them; in a new one otherwise. The texts go.
    Bitmap cleared(int width, int height) &&;

    std::vector<DrawnText> texts;

private:
    // Gives a large raster back on another thread: that takes milliseconds, which a frame cannot spare.
    struct Free {
        size_t bytes;
        void operator()(uint32_t* pixels) const;
    };

    struct Unallocated {};
    Bitmap(int width, int height, Unallocated);

    size_t size() const { return size_t(width_) * height_; }

    int width_;
    int height_;
    // A transparent bitmap takes pages that the system gives zeroed, so that making a large one costs nothing until
    // it is drawn into.
    std::unique_ptr<uint32_t[], Free> pixels_{nullptr, Free{0}};
};

} // namespace platform
