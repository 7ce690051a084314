/*
 * Keeps the tree of display objects, with their placement and bounds. A parent holds its children
 * by shared_ptr, and each child points back with a plain pointer that has to be cleared whenever
 * the link ends. Setters go through place() or compare for themselves, so that just real changes
 * raise the revision counters, from the affected node up to the root.
 */
#include "platform/core/Node.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace platform {

Node::~Node()
{
    // Children held elsewhere outlive this node and would be left with a dangling parent.
    for (const auto& child : children_) {
        child->parent_ = nullptr;
    }
}

void Node::setPosition(double x, double y)
{
    setX(x);
    setY(y);
}

void Node::setScale(double scale)
{
    setScaleX(scale);
    setScaleY(scale);
}

void Node::scaleBy(double factor)
{
    setScaleX(scaleX_ * factor);
    setScaleY(scaleY_ * factor);
}

void Node::setPivot(double x, double y)
{
    place(pivotX_, x);
    place(pivotY_, y);
}

void Node::centerPivot()
{
    const Point center = localBounds().center();
    setPivot(center.x, center.y);
}

void Node::setAlpha(double alpha)
{
    place(alpha_, std::clamp(alpha, 0.0, 1.0));
}

void Node::setVisible(bool visible)
{
    if (std::exchange(visible_, visible) != visible) {
        placementChanged();
    }
}

void Node::setWidth(double width)
{
    // The width at scale 1 with the present rotation. Unrotated content 50 wide, set to 100, gets
    // a scale of 2; content without width keeps its scale, as no factor could give it one.
    const double natural = Matrix::rotation(rotation_).apply(localBounds()).width;
    if (natural > 0) {
        setScaleX(width / natural);
    }
}

void Node::setHeight(double height)
{
    const double natural = Matrix::rotation(rotation_).apply(localBounds()).height;
    if (natural > 0) {
        setScaleY(height / natural);
    }
}

void Node::setSize(double width, double height)
{
    setWidth(width);
    setHeight(height);
}

Rect Node::localBounds() const
{
    Rect covered;
    for (const auto& child : children_) {
        covered = covered.united(child->bounds());
    }
    return covered;
}

Matrix Node::matrix() const
{
    // The same result as the product below, without the trigonometry: x 100, pivot 10 and scale 2
    // give an offset of 80.
    if (rotation_ == 0) {
        return {scaleX_, 0, 0, scaleY_, x_ - pivotX_ * scaleX_, y_ - pivotY_ * scaleY_};
    }
    return Matrix::translation(-pivotX_, -pivotY_)
        .then(Matrix::scaling(scaleX_, scaleY_))
        .then(Matrix::rotation(rotation_))
        .then(Matrix::translation(x_, y_));
}

Matrix Node::globalMatrix() const
{
    return parent_ ? matrix().then(parent_->globalMatrix()) : matrix();
}

void Node::removeFromParent()
{
    if (Node* parent = std::exchange(parent_, nullptr)) {
        const auto entry = parent->children_.begin() + parent->indexOfNode(this);
        // Holds the node until the end of the block, since the parent's entry may be the last
        // reference to it.
        const auto self = std::move(*entry);
        parent->children_.erase(entry);
        parent->contentChanged();
    }
}

void Node::bringToFront()
{
    if (parent_) {
        // The index is one too high once insertNode() has taken the node out, and is clamped
        // there: of three children, index 3 becomes 2, the last place. The node must be held by
        // shared_ptr.
        parent_->insertNode(sharedFrom(this), static_cast<int>(parent_->children_.size()));
    }
}

void Node::contentChanged()
{
    for (Node* node = this; node; node = node->parent_) {
        ++node->revision_;
    }
}

void Node::insertNode(std::shared_ptr<Node> child, int index)
{
    if (!child) {
        throw std::invalid_argument("a display object cannot have a null child");
    }
    // Starts at this node itself, so adding a node to itself is refused as well as adding an
    // ancestor. A cycle would make the walks up the tree endless.
    for (const Node* node = this; node; node = node->parent_) {
        if (node == child.get()) {
            throw std::invalid_argument("a display object cannot contain itself");
        }
    }
    // Comes before the insertion, so the index counts the children without this one when it moves
    // within the same parent. Both checks are done by now, and a refused child stays where it was.
    child->removeFromParent();
    child->parent_ = this;
    children_.insert(children_.begin() + std::clamp(index, 0, static_cast<int>(children_.size())), std::move(child));
    contentChanged();
}

void Node::removeAllNodes()
{
    // The local list keeps the children alive until their parent pointers are cleared and the
    // change is counted.
    const auto removed = std::exchange(children_, {});
    for (const auto& child : removed) {
        child->parent_ = nullptr;
    }
    contentChanged();
}

int Node::indexOfNode(const Node* child) const
{
    const auto entry =
        std::find_if(children_.begin(), children_.end(), [&](auto& node) { return node.get() == child; });
    return entry == children_.end() ? -1 : static_cast<int>(entry - children_.begin());
}

// A division by zero somewhere in a layout must not take the whole subtree off the screen.
void Node::place(double& field, double value)
{
    // An infinite or NaN value is dropped and the field keeps its last good one.
    if (std::isfinite(value) && std::exchange(field, value) != value) {
        placementChanged();
    }
}

void Node::placementChanged()
{
    // Raises the parent's revision but not this node's: its own content is the same, just drawn
    // elsewhere in the parent.
    if (parent_) {
        parent_->contentChanged();
    }
}

} // namespace platform
