#include "platform/vector/svg/Leaf.h"

#include "platform/core/Errors.h"
#include "platform/vector/Canvas.h"
#include "platform/vector/svg/LeafDocument.h"
#include "platform/vector/text/Fonts.h"

#include <algorithm>

namespace platform::vec {

namespace {

constexpr double VIEW_MARGIN = 4;

[[noreturn]] void fail(GError* error)
{
    const std::unique_ptr<GError, decltype(&g_error_free)> owned(error, g_error_free);
    throw FormatError(std::string("cannot draw a clip: ") + (error ? error->message : "no reason given"));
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
    // librsvg cuts translucent groups off at the viewport's origin, so that must lie at the corner of the art.
    canvas.within(Matrix::translation(viewBox_.x, viewBox_.y), [&] {
        const RsvgRectangle viewport{0, 0, viewBox_.width, viewBox_.height};
        if (!handle_ || !rsvg_handle_render_document(handle_.get(), canvas.cairo(), &viewport, &error)) {
            fail(error);
        }
    });
}

} // namespace platform::vec
