/*
 * Paints textures and plain rectangles into a bitmap through Cairo. Both kinds of drawing first
 * call select(), which sets the clip and the matrix afresh, and then flood what the clip leaves
 * open. The target's pixels are borrowed, so the bitmap must outlive the renderer.
 */
#include "platform/gpu/SoftwareRenderer.h"

#include "platform/gpu/Texture.h"

#include <cairo.h>

#include <cmath>

namespace platform::gpu {

namespace {

// Cairo refuses a matrix that it cannot invert, and then draws nothing more.
constexpr double LEAST_AREA_SCALE = 1e-7;

// Wraps the pixels without copying them, so the surface must not be used after the bitmap is gone.
auto surfaceOf(const Bitmap& bitmap)
{
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(bitmap.pixels()));
    return std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>(
        cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, bitmap.width(), bitmap.height(),
                                            bitmap.width() * 4),
        cairo_surface_destroy);
}

} // namespace

SoftwareRenderer::SoftwareRenderer(Bitmap& target)
{
    if (!target.hasPixels()) {
        throw std::logic_error("there are no pixels to show while drawing is switched off");
    }
    // The context holds its own reference to the surface, so the temporary may go.
    cairo_.reset(cairo_create(surfaceOf(target).get()), cairo_destroy);
    cairo_set_antialias(cairo_.get(), CAIRO_ANTIALIAS_NONE);
}

void SoftwareRenderer::drawTexture(Texture& texture, Smoothing smoothing, const Placement& placement)
{
    if (texture.bitmap()) {
        Placement pixels = placement;
        // The bitmap is measured in pixels and the placement in points: at scale 2, 200 pixels
        // cover 100 points.
        pixels.matrix = Matrix::scaling(1 / texture.scale()).then(placement.matrix);
        drawBitmap(*texture.bitmap(), smoothing, pixels);
    }
}

void SoftwareRenderer::fillRect(double width, double height, Color color, const Placement& placement)
{
    if (select(width, height, placement)) {
        const auto channel = [color](int shift) { return (color >> shift & 0xFF) / 255.0; };
        cairo_set_source_rgba(cairo_.get(), channel(16), channel(8), channel(0), placement.alpha);
        cairo_paint(cairo_.get());
    }
}

void SoftwareRenderer::drawBitmap(const Bitmap& bitmap, Smoothing smoothing, const Placement& placement)
{
    if (!bitmap.hasPixels() || !select(bitmap.width(), bitmap.height(), placement)) {
        return;
    }
    cairo_t* cairo = cairo_.get();
    // Cairo ties a source to the matrix in force when it is set, so select() has to come first.
    cairo_set_source_surface(cairo, surfaceOf(bitmap).get(), 0, 0);
    // Repeats the edge pixels outwards; otherwise smoothing would blend the borders with the
    // emptiness around them.
    cairo_pattern_set_extend(cairo_get_source(cairo), CAIRO_EXTEND_PAD);
    cairo_pattern_set_filter(cairo_get_source(cairo),
                             smoothing == Smoothing::none ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_BILINEAR);
    cairo_paint_with_alpha(cairo, placement.alpha);

    // Lets go of the bitmap, which may die before the next call.
    cairo_set_source_rgb(cairo, 0, 0, 0);
}

// Confines drawing to a rectangle of the placed space. False when it has no area.
bool SoftwareRenderer::select(double width, double height, const Placement& placement)
{
    const auto& [a, b, c, d, tx, ty] = placement.matrix;
    // An object scaled to zero width ends here. The clip and matrix are then still those of the
    // last call, so the caller must not paint.
    if (std::abs(a * d - b * c) < LEAST_AREA_SCALE) {
        return false;
    }
    cairo_t* cairo = cairo_.get();
    // Cairo can only narrow a clip, so the last one is dropped first. The placement's clip is in
    // stage coordinates and needs the identity matrix; the object's own rectangle follows under
    // its matrix, so that it may lie rotated.
    cairo_reset_clip(cairo);
    cairo_identity_matrix(cairo);
    cairo_rectangle(cairo, placement.clip.x, placement.clip.y, placement.clip.width, placement.clip.height);
    cairo_clip(cairo);

    const cairo_matrix_t matrix{a, b, c, d, tx, ty};
    cairo_set_matrix(cairo, &matrix);
    cairo_rectangle(cairo, 0, 0, width, height);
    cairo_clip(cairo);
    return true;
}

} // namespace platform::gpu
