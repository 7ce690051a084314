#pragma once

#include "platform/core/Bitmap.h"
#include "platform/vector/Paint.h"

#include <cairo.h>

#include <functional>
#include <memory>

namespace platform::vec {

// The smallest rectangle of whole pixels around the given one.
Rect wholePixels(const Rect& rect);

// Cairo on a bitmap that has pixels. Not for use outside the platform layer.
class Canvas {
public:
    using Pattern = std::unique_ptr<cairo_pattern_t, decltype(&cairo_pattern_destroy)>;
    using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
    using Steps = std::function<void()>;

    // A view of the bitmap's pixels, to read from.
    static Surface surfaceOf(const Bitmap& bitmap);

    explicit Canvas(Bitmap& bitmap);

    cairo_t* cairo() const { return cairo_.get(); }

    // Runs the steps in the space of the matrix and restores the state. In a flattened space there is nothing to run.
    void within(const Matrix& matrix, const Steps& steps);

    // What the steps draw, kept aside. They stay within the bounds.
    Pattern capture(const Rect& bounds, const Steps& steps);

    // Draws what the steps draw as one translucent whole.
    void fade(double alpha, const Rect& bounds, const Steps& steps);

    // A gradient runs down the box.
    void setFill(const Fill& fill, const Rect& box = {});

    // Whether anything drawn there would be seen.
    bool shows(const Rect& rect) const;

    void clipToPixelsOf(const Rect& rect);

private:
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo_;
};

} // namespace platform::vec
