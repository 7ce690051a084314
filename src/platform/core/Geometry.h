#pragma once

#include <cstdint>

namespace platform {

// 0xRRGGBB
using Color = uint32_t;

struct Point {
    double x = 0;
    double y = 0;

    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator*(double factor) const { return {x * factor, y * factor}; }
    bool operator==(const Point&) const = default;
    double length() const;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point center() const { return {x + width / 2, y + height / 2}; }
    bool isEmpty() const { return width <= 0 || height <= 0; }
    bool operator==(const Rect&) const = default;

    // The left and top edges are inside, the right and bottom ones outside.
    bool contains(Point point) const;

    // A rectangle with neither width nor height adds nothing.
    Rect united(const Rect& other) const;
    Rect intersected(const Rect& other) const;
    Rect inflated(double margin) const;
};

// An affine transform: x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }
    static Matrix scaling(double scale) { return scaling(scale, scale); }
    static Matrix rotation(double radians);

    // This transform, followed by another.
    Matrix then(const Matrix& next) const;

    // A transform that flattens the plane has no inverse; it gives one that sends every point far away.
    Matrix inverted() const;

    Point apply(Point point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }

    // The bounds of the transformed rectangle.
    Rect apply(const Rect& rect) const;

    bool operator==(const Matrix&) const = default;
};

} // namespace platform
