/*
 * Shows a shared bitmap as a display object: its size gives the bounds, its pixels the content,
 * and the texts recorded in it are passed on with their bounds sent through the matrix.
 */
#include "platform/vector/Picture.h"

#include "platform/vector/Canvas.h"

namespace platform::vec {

std::shared_ptr<Picture> Picture::create(std::shared_ptr<const Bitmap> bitmap)
{
    auto picture = std::make_shared<Picture>();
    picture->setBitmap(std::move(bitmap));
    return picture;
}

Rect Picture::localBounds() const
{
    return bitmap_ ? Rect{0, 0, double(bitmap_->width()), double(bitmap_->height())} : Rect{};
}

void Picture::collectTexts(const Matrix& matrix, std::vector<DrawnText>& texts) const
{
    if (bitmap_) {
        for (const DrawnText& text : bitmap_->texts) {
            texts.push_back({text.text, matrix.apply(text.bounds), text.overflows});
        }
    }
}

void Picture::drawContent(Canvas& canvas) const
{
    // A bitmap without pixels draws nothing, yet still has its bounds and texts.
    if (!bitmap_ || !bitmap_->hasPixels()) {
        return;
    }
    cairo_t* cairo = canvas.cairo();
    canvas.within({}, [&] {
        cairo_set_source_surface(cairo, Canvas::surfaceOf(*bitmap_).get(), 0, 0);
        // Else the edges of an enlarged picture would fade out.
        cairo_pattern_set_extend(cairo_get_source(cairo), CAIRO_EXTEND_PAD);
        // Padding carries the source on without end, so this rectangle is what stops the picture
        // at its own edges.
        cairo_rectangle(cairo, 0, 0, bitmap_->width(), bitmap_->height());
        cairo_fill(cairo);
    });
}

} // namespace platform::vec
