/*
 * Small helpers that tests use to compare drawings: they build a filled rectangle, view a bitmap's
 * pixels as one range, and reduce a bitmap to the rectangle its ink covers, which a matcher can
 * then compare edge by edge.
 */
#pragma once

#include "platform/vector/Rasterize.h"
#include "platform/vector/Shape.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <span>

namespace platform {

inline void PrintTo(const Rect& rect, std::ostream* out)
{
    *out << rect.x << "," << rect.y << " " << rect.width << "x" << rect.height;
}

} // namespace platform

namespace platform::vec {

constexpr uint32_t CLEAR = 0;
constexpr uint32_t RED = 0xFFFF0000;
constexpr uint32_t GREEN = 0xFF00FF00;
constexpr uint32_t BLUE = 0xFF0000FF;

inline std::shared_ptr<Shape> block(const Rect& rect, uint32_t color, double alpha = 1)
{
    auto shape = Shape::create();
    // The colour's top byte is masked off, so opacity comes from alpha alone: RED goes in as
    // 0xFF0000.
    shape->addRect(rect, {color & 0xFFFFFF, alpha});
    return shape;
}

inline std::span<const uint32_t> pixelsOf(const Bitmap& bitmap)
{
    return {bitmap.pixels(), size_t(bitmap.width()) * bitmap.height()};
}

// Around the pixels of one colour or, by default, around all that are not clear.
inline Rect inkOf(const Bitmap& bitmap, std::optional<uint32_t> color = {})
{
    // Stays empty when no pixel matches. A pixel at 3,4 adds the square up to 4,5, so right() and
    // bottom() lie one past the last ink.
    Rect ink;
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            if (color ? bitmap.pixel(x, y) == *color : bitmap.pixel(x, y) != CLEAR) {
                ink = ink.united({double(x), double(y), 1, 1});
            }
        }
    }
    return ink;
}

MATCHER_P2(EdgesNear, expected, tolerance, "")
{
    // The worst of the four edges decides.
    return std::max({std::abs(arg.x - expected.x), std::abs(arg.y - expected.y),
                     std::abs(arg.right() - expected.right()), std::abs(arg.bottom() - expected.bottom())}) <=
           tolerance;
}

} // namespace platform::vec
