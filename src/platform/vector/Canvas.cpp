/*
 * Wraps a Cairo context that draws straight into a bitmap's memory, and adds scoped transforms,
 * group capture, fills and clips on whole pixels. fade() builds on capture(), which in turn clips
 * through clipToPixelsOf(). The methods share the state of the one context, and the bitmap must
 * outlive it, since the surface borrows the pixels.
 */
#include "platform/vector/Canvas.h"

#include <cmath>

namespace platform::vec {

namespace {

// For the colour 0xFF8000 a shift of 8 gives 0x80, so 128 / 255, about 0.5.
double channel(Color color, int shift)
{
    return ((color >> shift) & 0xFF) / 255.0;
}

} // namespace

Rect wholePixels(const Rect& rect)
{
    const double left = std::floor(rect.x);
    const double top = std::floor(rect.y);
    // The far sides are rounded before the subtraction: x 1.6 and width 2 reach to 3.6, so the
    // result runs from 1 to 4, where rounding the width alone would lose the last column.
    return {left, top, std::ceil(rect.right()) - left, std::ceil(rect.bottom()) - top};
}

Canvas::Surface Canvas::surfaceOf(const Bitmap& bitmap)
{
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(bitmap.pixels()));
    const int stride = bitmap.width() * static_cast<int>(sizeof(uint32_t));
    return {cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, bitmap.width(), bitmap.height(), stride),
            cairo_surface_destroy};
}

Canvas::Canvas(Bitmap& bitmap) : cairo_(cairo_create(surfaceOf(bitmap).get()), cairo_destroy) {}

void Canvas::within(const Matrix& matrix, const Steps& steps)
{
    // A matrix without an inverse would put Cairo out of action for good.
    constexpr double flat = 1e-9;
    // Written as a negation so that a NaN determinant is turned away too.
    if (!(std::abs(matrix.a * matrix.d - matrix.b * matrix.c) > flat)) {
        return;
    }
    const cairo_matrix_t transform{matrix.a, matrix.b, matrix.c, matrix.d, matrix.tx, matrix.ty};
    cairo_save(cairo());
    cairo_transform(cairo(), &transform);
    steps();
    cairo_restore(cairo());
}

Canvas::Pattern Canvas::capture(const Rect& bounds, const Steps& steps)
{
    cairo_save(cairo());
    // Clipping first also keeps the group's surface down to these pixels rather than the whole
    // target.
    clipToPixelsOf(bounds);
    cairo_push_group(cairo());
    steps();
    Pattern captured(cairo_pop_group(cairo()), cairo_pattern_destroy);
    cairo_restore(cairo());
    return captured;
}

void Canvas::fade(double alpha, const Rect& bounds, const Steps& steps)
{
    // Overlapping shapes are flattened first; fading each would let the lower ones show through.
    const Pattern captured = capture(bounds, steps);
    cairo_set_source(cairo(), captured.get());
    cairo_paint_with_alpha(cairo(), alpha);
}

void Canvas::setFill(const Fill& fill, const Rect& box)
{
    if (fill.gradient.empty()) {
        cairo_set_source_rgba(cairo(), channel(fill.color, 16), channel(fill.color, 8), channel(fill.color, 0),
                              fill.alpha);
        return;
    }
    const Pattern gradient(cairo_pattern_create_linear(0, box.y, 0, box.bottom()), cairo_pattern_destroy);
    for (const auto& [offset, color, alpha] : fill.gradient) {
        cairo_pattern_add_color_stop_rgba(gradient.get(), offset, channel(color, 16), channel(color, 8),
                                          channel(color, 0), alpha * fill.alpha);
    }
    cairo_set_source(cairo(), gradient.get());
}

bool Canvas::shows(const Rect& rect) const
{
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    cairo_clip_extents(cairo(), &left, &top, &right, &bottom);
    return !rect.intersected({left, top, right - left, bottom - top}).isEmpty();
}

void Canvas::clipToPixelsOf(const Rect& rect)
{
    cairo_matrix_t toPixels;
    cairo_get_matrix(cairo(), &toPixels);
    const Matrix matrix{toPixels.xx, toPixels.yx, toPixels.xy, toPixels.yy, toPixels.x0, toPixels.y0};
    const Rect pixels = wholePixels(matrix.apply(rect));
    // The rectangle is in device pixels, so it is laid under the identity matrix; the clip stays
    // when the caller's matrix is put back.
    cairo_identity_matrix(cairo());
    cairo_rectangle(cairo(), pixels.x, pixels.y, pixels.width, pixels.height);
    cairo_clip(cairo());
    cairo_set_matrix(cairo(), &toPixels);
}

} // namespace platform::vec
