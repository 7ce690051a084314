/*
 * Holds children as one display object: it finds them by name and kind, measures them, tells which
 * one a point hits and draws them bottom first. One child may serve as a mask; it stays in the
 * child list, so measuring, hit testing and drawing each have to leave it out. Drawing, painted
 * bounds and text collection go through shownChildren(), which drops hidden and fully clear
 * children, while localBounds() and objectAt() walk the children themselves under looser rules.
 */
#include "platform/vector/Container.h"

#include "platform/vector/Canvas.h"
#include "platform/vector/Clip.h"

#include <fmt/core.h>

namespace platform::vec {

namespace {

DisplayObject* objectAtInParent(DisplayObject& object, Point point)
{
    // The point comes in the parent's space, and objectAt() wants the child's own: for a child
    // moved by (10, 0), the point (12, 5) is asked for as (2, 5).
    return object.objectAt(object.matrix().inverted().apply(point));
}

} // namespace

template <class T>
std::shared_ptr<T> Container::require(std::shared_ptr<T> found, std::string_view kind, std::string_view name) const
{
    // A child of another kind arrives here as null too, because the cast in findClip() or
    // findText() fails, so it is reported just like an absent one.
    if (!found) {
        throw MissingArt(fmt::format("{} has no {} named \"{}\"", describe(), kind, name));
    }
    return found;
}

std::shared_ptr<DisplayObject> Container::child(std::string_view name) const
{
    return require(findChild(name), "child", name);
}

std::shared_ptr<Clip> Container::clip(std::string_view name) const
{
    return require(findClip(name), "clip", name);
}

std::shared_ptr<TextField> Container::text(std::string_view name) const
{
    return require(findText(name), "text field", name);
}

std::shared_ptr<Clip> Container::findClip(std::string_view name) const
{
    return std::dynamic_pointer_cast<Clip>(findChild(name));
}

std::shared_ptr<TextField> Container::findText(std::string_view name) const
{
    return std::dynamic_pointer_cast<TextField>(findChild(name));
}

void Container::setMask(const Child& mask)
{
    // The old mask leaves the children altogether; left in the list, it would be drawn as ordinary
    // content once mask_ names another.
    if (const Child old = this->mask(); old != mask) {
        removeChild(old);
    }
    if (mask) {
        addChild(mask);
    }
    mask_ = mask;
}

Container::Child Container::mask() const
{
    Child mask = mask_.lock();
    // A mask that was removed or given to another parent no longer counts, so the other methods
    // ask mask() and do not read mask_.
    return mask && mask->parent() == this ? mask : nullptr;
}

Rect Container::localBounds() const
{
    if (fixedBounds_) {
        return *fixedBounds_;
    }
    // The union is measured anew only when the revision has moved on. Visibility is not asked
    // here, unlike in contentBounds().
    if (measuredRevision_ != revision()) {
        const Child mask = this->mask();
        measuredBounds_ = {};
        for (const auto& child : childNodes()) {
            if (child != mask) {
                measuredBounds_ = measuredBounds_.united(child->bounds());
            }
        }
        measuredRevision_ = revision();
    }
    return measuredBounds_;
}

DisplayObject* Container::objectAt(Point point)
{
    // The mask is asked whatever its own visibility and touchability; where it has nothing at the
    // point, no child can be hit.
    const Child mask = this->mask();
    if (mask && !objectAtInParent(*mask, point)) {
        return nullptr;
    }
    // The last child is drawn on top, so the search runs backwards. Alpha is not asked: a fully
    // clear child still takes input.
    for (int index = numChildren() - 1; index >= 0; --index) {
        const Child child = getChildAt(index);
        if (child != mask && child->visible() && child->touchable()) {
            if (DisplayObject* hit = objectAtInParent(*child, point)) {
                return hit;
            }
        }
    }
    return nullptr;
}

void Container::collectTexts(const Matrix& matrix, std::vector<DrawnText>& texts) const
{
    for (const DisplayObject* child : shownChildren()) {
        child->collectTexts(child->matrix().then(matrix), texts);
    }
}

std::vector<DisplayObject*> Container::shownChildren() const
{
    const Child mask = this->mask();
    std::vector<DisplayObject*> shown;
    for (const auto& child : childNodes()) {
        if (child != mask && child->visible() && child->alpha() > 0) {
            // These are bare pointers, good only while the children stay in the tree.
            shown.push_back(static_cast<DisplayObject*>(child.get()));
        }
    }
    return shown;
}

void Container::drawPlaced(Canvas& canvas, const DisplayObject& object)
{
    canvas.within(object.matrix(), [&] {
        if (object.alpha() < 1) {
            // The painted bounds are in the object's own space, so the fade has to sit inside its
            // placement. Plain bounds would leave out an outline or a shadow.
            canvas.fade(object.alpha(), object.paintedBounds(), [&] { object.draw(canvas); });
        } else {
            object.draw(canvas);
        }
    });
}

void Container::drawContent(Canvas& canvas) const
{
    const auto drawChildren = [&] {
        for (const DisplayObject* child : shownChildren()) {
            drawPlaced(canvas, *child);
        }
    };
    const Child mask = this->mask();
    if (!mask) {
        drawChildren();
        return;
    }
    const Rect bounds = contentBounds();
    // Content and mask are captured over the same bounds, then the content is painted through the
    // mask's alpha: where that is half, half of the content comes through.
    const auto content = canvas.capture(bounds, drawChildren);
    const auto opening = canvas.capture(bounds, [&] { drawPlaced(canvas, *mask); });
    cairo_set_source(canvas.cairo(), content.get());
    cairo_mask(canvas.cairo(), opening.get());
}

Rect Container::contentBounds() const
{
    Rect painted;
    for (const DisplayObject* child : shownChildren()) {
        painted = painted.united(child->matrix().apply(child->paintedBounds()));
    }
    const Child mask = this->mask();
    // Nothing shows outside the mask: content from x 0 to 100 under a mask from 40 to 160 gives 40
    // to 100.
    return mask ? painted.intersected(mask->matrix().apply(mask->paintedBounds())) : painted;
}

std::string Container::describe() const
{
    return name().empty() ? "a container" : fmt::format("the container \"{}\"", name());
}

} // namespace platform::vec
