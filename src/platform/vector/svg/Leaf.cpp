#include "platform/vector/svg/Leaf.h"

#include "platform/core/Errors.h"
#include "platform/core/Numbers.h"
#include "platform/vector/Canvas.h"
#include "platform/vector/svg/LeafDocument.h"
#include "platform/vector/text/Fonts.h"

#include <algorithm>
#include <cmath>

namespace platform::vec {

namespace {

constexpr double VIEW_MARGIN = 4;

[[noreturn]] void fail(GError* error)
{
    const std::unique_ptr<GError, decltype(&g_error_free)> owned(error, g_error_free);
    throw FormatError(std::string("cannot draw a clip: ") + (error ? error->message : "no reason given"));
}

void render(RsvgHandle* handle, cairo_t* cairo, double width, double height)
{
    GError* error = nullptr;
    const RsvgRectangle viewport{0, 0, width, height};
    if (!rsvg_handle_render_document(handle, cairo, &viewport, &error)) {
        fail(error);
    }
}

// librsvg sizes its translucent groups as if the art stood upright, so turned or mirrored art is drawn aside first.
void renderAside(RsvgHandle* handle, cairo_t* cairo, double width, double height, double scale)
{
    const Canvas::Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, toInt(std::ceil(width * scale)),
                                                             toInt(std::ceil(height * scale))),
                                  cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> aside(cairo_create(surface.get()), cairo_destroy);
    cairo_scale(aside.get(), scale, scale);
    render(handle, aside.get(), width, height);

    cairo_scale(cairo, 1 / scale, 1 / scale);
    cairo_set_source_surface(cairo, surface.get(), 0, 0);
    cairo_paint(cairo);
}

} // namespace

Leaf::Leaf(const std::vector<Piece>& pieces)
{
    LeafDocument document;
    for (const Piece& piece : pieces) {
        boxes_.push_back(document.add(piece.element, piece.matrix, piece.opacity));
        bounds_ = bounds_.united(boxes_.back());
    }
    if (!bounds_.isEmpty()) {
        viewBox_ = wholePixels(bounds_.inflated(VIEW_MARGIN));
        source_ = document.toText(viewBox_);
    }
    if (document.hasText()) {
        useShippedFonts();
    }
}

bool Leaf::contains(Point point) const
{
    return std::ranges::any_of(boxes_, [&](const Rect& box) { return box.contains(point); });
}

void Leaf::draw(Canvas& canvas) const
{
    if (!canvas.shows(viewBox_)) {
        return;
    }
    GError* error = nullptr;
    if (!handle_) {
        handle_.reset(
            rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(source_.data()), source_.size(), &error));
    }
    if (!handle_) {
        fail(error);
    }
    // librsvg cuts translucent groups off at the viewport's origin, so that must lie at the corner of the art.
    canvas.within(Matrix::translation(viewBox_.x, viewBox_.y), [&] {
        cairo_matrix_t space;
        cairo_get_matrix(canvas.cairo(), &space);
        if (space.xx > 0 && space.yy > 0 && space.xy == 0 && space.yx == 0) {
            render(handle_.get(), canvas.cairo(), viewBox_.width, viewBox_.height);
        } else {
            const double scale = std::max(std::hypot(space.xx, space.yx), std::hypot(space.xy, space.yy));
            renderAside(handle_.get(), canvas.cairo(), viewBox_.width, viewBox_.height, scale);
        }
    });
}

} // namespace platform::vec
