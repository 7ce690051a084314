#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Lifetime.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// What the vector and the GPU display trees have in common: placement, size and parentage. Nodes are held by
// shared_ptr, and a parent holds its children. Each tree derives its objects and containers through TreeObject and
// TreeContainer, which keep the two from being mixed.
class Node : public Owner {
public:
    ~Node() override;

    const std::string& name() const { return name_; }
    void setName(std::string_view name) { name_ = name; }

    double x() const { return x_; }
    double y() const { return y_; }
    Point position() const { return {x_, y_}; }
    void setX(double x) { place(x_, x); }
    void setY(double y) { place(y_, y); }
    void setPosition(double x, double y);
    void setPosition(Point point) { setPosition(point.x, point.y); }

    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    void setScaleX(double scale) { place(scaleX_, scale); }
    void setScaleY(double scale) { place(scaleY_, scale); }
    void setScale(double scale);

    // Multiplies the scale, and so the width and height.
    void scaleBy(double factor);

    // In radians, clockwise.
    double rotation() const { return rotation_; }
    void setRotation(double radians) { place(rotation_, radians); }

    // The point of the node's own space that lies at its position, and about which it scales and turns.
    double pivotX() const { return pivotX_; }
    double pivotY() const { return pivotY_; }
    void setPivot(double x, double y);
    void centerPivot();

    double alpha() const { return alpha_; }
    void setAlpha(double alpha);

    bool visible() const { return visible_; }
    void setVisible(bool visible);

    // The size of the bounds in the parent. Setting it sets the scale; a node without size stays as it is.
    double width() const { return bounds().width; }
    double height() const { return bounds().height; }
    void setWidth(double width);
    void setHeight(double height);
    void setSize(double width, double height);

    // What the node covers in its own space. By default that is its children, the invisible ones too.
    virtual Rect localBounds() const;

    // In the parent's space, and on the stage.
    Rect bounds() const { return matrix().apply(localBounds()); }
    Rect globalBounds() const { return globalMatrix().apply(localBounds()); }

    Matrix matrix() const;
    Matrix globalMatrix() const;
    Point localToGlobal(Point point) const { return globalMatrix().apply(point); }
    Point globalToLocal(Point point) const { return globalMatrix().inverted().apply(point); }

    // Does nothing without a parent.
    void removeFromParent();
    void bringToFront();

    // Counts the changes to this node and everything below it, its own placement, alpha and visibility aside.
    // What was measured or drawn of it stays good while the count stands.
    uint64_t revision() const { return revision_; }

protected:
    // To be called by a node whenever its own content changes.
    void contentChanged();

    Node* parentNode() const { return parent_; }
    const std::vector<std::shared_ptr<Node>>& childNodes() const { return children_; }

    // Takes the child from its old parent; an index out of range is the nearest in range.
    void insertNode(std::shared_ptr<Node> child, int index);
    void removeAllNodes();
    int indexOfNode(const Node* child) const;

private:
    void place(double& field, double value);
    void placementChanged();

    std::string name_;
    double x_ = 0;
    double y_ = 0;
    double scaleX_ = 1;
    double scaleY_ = 1;
    double rotation_ = 0;
    double pivotX_ = 0;
    double pivotY_ = 0;
    double alpha_ = 1;
    bool visible_ = true;
    uint64_t revision_ = 0;
    Node* parent_ = nullptr;
    std::vector<std::shared_ptr<Node>> children_;
};

// The base of a tree's display objects: `class DisplayObject : public TreeObject<Container>`.
template <class Container>
class TreeObject : public Node {
public:
    // Null when it has none.
    Container* parent() const { return static_cast<Container*>(parentNode()); }
};

// The base of a tree's containers: `class Container : public TreeContainer<DisplayObject>`.
template <class Object>
class TreeContainer : public Object {
public:
    using Child = std::shared_ptr<Object>;

    // Puts the child on top, taking it from its old parent. It keeps its local position.
    void addChild(Child child) { this->insertNode(std::move(child), numChildren()); }
    void addChildAt(Child child, int index) { this->insertNode(std::move(child), index); }

    // These two leave alone an object that is not a child.
    void removeChild(const Child& child)
    {
        if (getChildIndex(child) >= 0) {
            child->removeFromParent();
        }
    }

    void setChildIndex(const Child& child, int index)
    {
        if (getChildIndex(child) >= 0) {
            addChildAt(child, index);
        }
    }

    void removeChildren() { this->removeAllNodes(); }

    int numChildren() const { return static_cast<int>(this->childNodes().size()); }
    Child getChildAt(int index) const { return std::static_pointer_cast<Object>(this->childNodes().at(index)); }

    // -1 for an object that is not a child.
    int getChildIndex(const Child& child) const { return this->indexOfNode(child.get()); }

    // The lowest child of that name, or null.
    Child getChildByName(std::string_view name) const
    {
        for (const auto& child : this->childNodes()) {
            if (child->name() == name) {
                return std::static_pointer_cast<Object>(child);
            }
        }
        return nullptr;
    }

    // A copy, bottom first, so the tree may be changed while it is walked.
    std::vector<Child> children() const
    {
        std::vector<Child> copy;
        for (const auto& child : this->childNodes()) {
            copy.push_back(std::static_pointer_cast<Object>(child));
        }
        return copy;
    }
};

} // namespace platform
