/*
 * Does the arithmetic of points, rectangles and affine transforms in doubles. The operations
 * return new values and change nothing in place. Matrices chain through then(), read from left to
 * right, and a rectangle put through one comes back as an upright bounding box.
 */
#include "platform/core/Geometry.h"

#include <algorithm>
#include <cmath>

namespace platform {

double Point::length() const
{
    return std::hypot(x, y);
}

bool Rect::contains(Point point) const
{
    return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
}

Rect Rect::united(const Rect& other) const
{
    if (other.width == 0 && other.height == 0) {
        return *this;
    }
    if (width == 0 && height == 0) {
        return other;
    }
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

Rect Rect::intersected(const Rect& other) const
{
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    const Rect overlap{left, top, std::min(right(), other.right()) - left, std::min(bottom(), other.bottom()) - top};
    // Rectangles that merely touch, or lie apart, give the zero rectangle at the origin, not one
    // with a negative size.
    return overlap.isEmpty() ? Rect{} : overlap;
}

Rect Rect::inflated(double margin) const
{
    return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
}

Matrix Matrix::rotation(double radians)
{
    const double cos = std::cos(radians);
    const double sin = std::sin(radians);
    return {cos, sin, -sin, cos, 0, 0};
}

Matrix Matrix::then(const Matrix& next) const
{
    // The combined offset is where the next transform sends this one's offset: a move by 3, then a
    // doubling, gives 6.
    const Point origin = next.apply(Point{tx, ty});
    return {a * next.a + b * next.c,
            a * next.b + b * next.d,
            c * next.a + d * next.c,
            c * next.b + d * next.d,
            origin.x,
            origin.y};
}

Matrix Matrix::inverted() const
{
    constexpr double farAway = 1e12;
    const double det = a * d - b * c;
    if (det == 0) {
        // The zero factors cancel the input, so each finite point lands on the same distant spot,
        // and nothing is divided by zero.
        return {0, 0, 0, 0, farAway, farAway};
    }
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

Rect Matrix::apply(const Rect& rect) const
{
    // Takes one corner and the two transformed edges instead of four corners. Negative parts of
    // the edges pull the origin back: mirroring x on a rectangle at 0 with width 10 gives x = -10
    // and width 10.
    const Point corner = apply(Point{rect.x, rect.y});
    const Point across{a * rect.width, b * rect.width};
    const Point down{c * rect.height, d * rect.height};
    return {corner.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            corner.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

} // namespace platform
