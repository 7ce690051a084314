/*
 * Groups display objects and hands drawing, text collection and hit tests down to them. Drawing
 * and text collection share one walk, which works out each shown child's matrix, alpha and clip
 * before the child is called. Hit testing goes the opposite way, from the topmost child, and maps
 * the point into each child's space. The optional clip rectangle limits all three, and the bounds
 * as well.
 */
#include "platform/gpu/Sprite.h"

namespace platform::gpu {

void Sprite::setClipRect(std::optional<Rect> rect)
{
    // The new rectangle is in place before contentChanged() runs, and an equal one does not report
    // a change.
    if (std::exchange(clipRect_, rect) != rect) {
        contentChanged();
    }
}

void Sprite::setClipWidth(double width)
{
    // Without a clip rectangle, the present bounds become one and no longer follow the children.
    Rect rect = clipRect_ ? *clipRect_ : localBounds();
    rect.width = std::max(width, 0.0);
    setClipRect(rect);
}

Rect Sprite::localBounds() const
{
    const Rect covered = Node::localBounds();
    return clipRect_ ? covered.intersected(*clipRect_) : covered;
}

DisplayObject* Sprite::objectAt(Point point)
{
    if (clipRect_ && !clipRect_->contains(point)) {
        return nullptr;
    }
    // The last child is drawn on top, so it is asked first.
    for (auto node = childNodes().rbegin(); node != childNodes().rend(); ++node) {
        auto& child = static_cast<DisplayObject&>(**node);
        if (child.visible() && child.touchable()) {
            if (DisplayObject* hit = child.objectAt(child.matrix().inverted().apply(point))) {
                return hit;
            }
        }
    }
    // A point between the children hits nothing: the sprite never returns itself.
    return nullptr;
}

template <class Visit>
void Sprite::forEachShownChild(const Placement& placement, Visit visit) const
{
    const Rect clip = clipRect_ ? placement.clip.intersected(placement.matrix.apply(*clipRect_)) : placement.clip;
    if (clip.isEmpty()) {
        return;
    }
    for (const auto& node : childNodes()) {
        const auto& child = static_cast<const DisplayObject&>(*node);
        // Alpha 0 hides a child here, but objectAt() can still hit it.
        if (child.visible() && child.alpha() > 0) {
            // Alphas multiply: 0.5 within 0.5 gives 0.25.
            visit(child, Placement{child.matrix().then(placement.matrix), placement.alpha * child.alpha(), clip});
        }
    }
}

void Sprite::draw(Renderer& renderer, const Placement& placement) const
{
    forEachShownChild(placement, [&](const DisplayObject& child, const Placement& own) { child.draw(renderer, own); });
}

void Sprite::collectTexts(const Placement& placement, std::vector<DrawnText>& texts) const
{
    forEachShownChild(placement,
                      [&](const DisplayObject& child, const Placement& own) { child.collectTexts(own, texts); });
}

void Sprite::dropListeners()
{
    DisplayObject::dropListeners();
    for (const auto& child : children()) {
        child->dropListeners();
    }
}

} // namespace platform::gpu
