/*
 * Finds the rectangle of a raster that differs from its corner pixel, and later paints the raster
 * back from that rectangle and the one colour around it. of() only measures: the caller copies the
 * art's pixels out and hands them to paint() as inner, which must therefore match art in size.
 */
#include "platform/vector/BorderCut.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace platform::vec {

namespace {

// A border smaller than this is kept with the rest: cutting it off would cost a copy for little.
constexpr double WORTH_BYTES = 64 * 1024;

} // namespace

std::optional<BorderCut> BorderCut::of(const uint32_t* pixels, int width, int height, int stride)
{
    if (!pixels || width <= 0 || height <= 0) {
        return std::nullopt;
    }
    const auto row = [&](int y) { return pixels + ptrdiff_t(y) * stride; };
    const uint32_t border = pixels[0];
    const auto isBorder = [border](uint32_t pixel) { return pixel == border; };
    int top = 0;
    while (top < height && std::all_of(row(top), row(top) + width, isBorder)) {
        ++top;
    }
    int bottom = height;
    while (bottom > top && std::all_of(row(bottom - 1), row(bottom - 1) + width, isBorder)) {
        --bottom;
    }
    int left = width;
    int right = 0;
    for (int y = top; y < bottom; ++y) {
        const uint32_t* line = row(y);
        // Both sides only move outwards, so each row is read from its edges just as far as the
        // sides already found.
        left = int(std::find_if_not(line, line + left, isBorder) - line);
        int end = width;
        while (end > right && isBorder(line[end - 1])) {
            --end;
        }
        right = end;
    }
    // With nothing but border, left is still the width and right 0, so the sides cannot be
    // subtracted.
    const Rect art =
        top == bottom ? Rect{} : Rect{double(left), double(top), double(right - left), double(bottom - top)};
    // A 200 by 200 raster with art of 150 by 150 saves 17500 pixels, or 70000 bytes, over the
    // 65536 asked for, and is cut.
    if ((double(width) * height - art.width * art.height) * sizeof(uint32_t) < WORTH_BYTES) {
        return std::nullopt;
    }
    return BorderCut{border, art};
}

void BorderCut::paint(cairo_t* cairo, double x, double y, int width, int height, cairo_surface_t* inner,
                      double alpha) const
{
    // A zero pixel is fully transparent and would add nothing.
    if (border != 0) {
        const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> pixel(
            cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1), cairo_surface_destroy);
        cairo_surface_flush(pixel.get());
        std::memcpy(cairo_image_surface_get_data(pixel.get()), &border, sizeof border);
        cairo_surface_mark_dirty(pixel.get());

        cairo_save(cairo);
        cairo_set_fill_rule(cairo, CAIRO_FILL_RULE_EVEN_ODD);
        // Under the even-odd rule the inner rectangle is a hole in the outer one, so border and
        // art do not overlap and no pixel is blended twice at a partial alpha.
        cairo_rectangle(cairo, x, y, width, height);
        if (!art.isEmpty()) {
            cairo_rectangle(cairo, x + art.x, y + art.y, art.width, art.height);
        }
        cairo_clip(cairo);
        cairo_set_source_surface(cairo, pixel.get(), x, y);
        cairo_pattern_set_extend(cairo_get_source(cairo), CAIRO_EXTEND_REPEAT);
        cairo_paint_with_alpha(cairo, alpha);
        cairo_restore(cairo);
    }
    if (inner && !art.isEmpty()) {
        cairo_set_source_surface(cairo, inner, x + art.x, y + art.y);
        cairo_paint_with_alpha(cairo, alpha);
    }
}

} // namespace platform::vec
