/*
 * Draws an object with its effects and answers questions about its place in the tree. draw() puts
 * the shadow and the outline down first and the content over them, tinted if asked; subclasses
 * supply the content and its extent. paintedBounds() must grow with whatever draw() adds, because
 * parents size their fades and captures by it.
 */
#include "platform/vector/DisplayObject.h"

#include "platform/vector/Canvas.h"
#include "platform/vector/Stage.h"
#include "platform/vector/svg/Leaf.h"

#include <numbers>

namespace platform::vec {

namespace {

// Paints the current source through a pattern, and again all round it at the given distance.
void stamp(Canvas& canvas, const Canvas::Pattern& pattern, double spread)
{
    constexpr int directions = 16;
    cairo_mask(canvas.cairo(), pattern.get());
    // The copies stand 22.5 degrees apart, the first at (spread, 0). Without a spread only the one
    // in the middle is painted.
    for (int direction = 0; spread > 0 && direction < directions; ++direction) {
        const Point step = Matrix::rotation(2 * std::numbers::pi * direction / directions).apply(Point{spread, 0});
        canvas.within(Matrix::translation(step.x, step.y), [&] { cairo_mask(canvas.cairo(), pattern.get()); });
    }
}

} // namespace

bool DisplayObject::isOnStage() const
{
    return parent() ? parent()->isOnStage() : dynamic_cast<const Stage*>(this) != nullptr;
}

bool DisplayObject::contains(const DisplayObject& object) const
{
    return this == &object || (object.parent() && contains(*object.parent()));
}

DisplayObject* DisplayObject::objectAt(Point point)
{
    return localBounds().contains(point) ? this : nullptr;
}

void DisplayObject::draw(Canvas& canvas) const
{
    if (Leaf::isDrawingAhead() && !drawsAhead()) {
        return;
    }
    if (outline_ || shadow_) {
        drawOutlineAndShadow(canvas);
    }
    if (!tint_) {
        drawContent(canvas);
        return;
    }
    // The operator keeps the alpha of what is already there, so the tint colours only covered
    // pixels. The content needs a group of its own for this, or the tint would reach everything
    // painted beneath it.
    canvas.fade(1, contentBounds(), [&] {
        drawContent(canvas);
        canvas.setFill({tint_->color, tint_->amount});
        cairo_set_operator(canvas.cairo(), CAIRO_OPERATOR_ATOP);
        cairo_paint(canvas.cairo());
    });
}

Rect DisplayObject::paintedBounds() const
{
    // For content 10 high, an outline of 2 gives 14, and a shadow 2 further down makes it 16.
    const Rect outlined = contentBounds().inflated(outline_ ? outline_->width : 0);
    return shadow_ ? outlined.united(Matrix::translation(shadow_->offset.x, shadow_->offset.y).apply(outlined))
                   : outlined;
}

void DisplayObject::collectTexts(const Matrix&, std::vector<DrawnText>&) const {}

void DisplayObject::drawOutlineAndShadow(Canvas& canvas) const
{
    const auto content = canvas.capture(contentBounds(), [&] { drawContent(canvas); });
    const auto drawSilhouette = [&](Color color) {
        canvas.setFill({color});
        stamp(canvas, content, outline_ ? outline_->width : 0);
    };
    if (shadow_) {
        // The shadow comes before the outline so as to lie beneath it. Its alpha is applied to the
        // finished silhouette, since the overlapping stamps would otherwise add up.
        canvas.within(Matrix::translation(shadow_->offset.x, shadow_->offset.y),
                      [&] { canvas.fade(shadow_->alpha, paintedBounds(), [&] { drawSilhouette(shadow_->color); }); });
    }
    if (outline_) {
        drawSilhouette(outline_->color);
    }
}

} // namespace platform::vec
