#pragma once

#include "platform/vector/DisplayObject.h"

#include <stdexcept>

namespace platform::vec {

class Clip;
class TextField;

// Thrown when code asks for a clip, a child or a frame label that the art does not have.
class MissingArt : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A plain sprite: a group of children, drawn bottom first.
class Container : public TreeContainer<DisplayObject> {
public:
    static std::shared_ptr<Container> create() { return std::make_shared<Container>(); }

    // The direct child of that name: `window->clip("$play")->text("$text")->setText(...)`. They throw MissingArt.
    std::shared_ptr<DisplayObject> child(std::string_view name) const;
    std::shared_ptr<Clip> clip(std::string_view name) const;
    std::shared_ptr<TextField> text(std::string_view name) const;

    // The same, but null when there is no such child.
    std::shared_ptr<DisplayObject> findChild(std::string_view name) const { return getChildByName(name); }
    std::shared_ptr<Clip> findClip(std::string_view name) const;
    std::shared_ptr<TextField> findText(std::string_view name) const;

    // Makes the mask a child that is not drawn, and through which alone the other children are seen and touched.
    // It does not change the bounds. Null takes the mask away.
    void setMask(const Child& mask);
    Child mask() const;

    bool drawsAhead() const override { return true; }

    // Bounds that hold whatever the children do. They cut nothing off.
    void setFixedBounds(std::optional<Rect> bounds) { change(fixedBounds_, bounds); }

    Rect localBounds() const override;
    DisplayObject* objectAt(Point point) override;
    void collectTexts(const Matrix& matrix, std::vector<DrawnText>& texts) const override;

    // The children that are drawn, bottom first.
    std::vector<DisplayObject*> shownChildren() const;

    // Draws a child in its parent's space, with its placement and alpha, as its parent draws it.
    static void drawPlaced(Canvas& canvas, const DisplayObject& object);

protected:
    void drawContent(Canvas& canvas) const override;
    Rect contentBounds() const override;

    // Names the container in an error message.
    virtual std::string describe() const;

private:
    template <class T>
    std::shared_ptr<T> require(std::shared_ptr<T> found, std::string_view kind, std::string_view name) const;

    std::weak_ptr<DisplayObject> mask_;
    std::optional<Rect> fixedBounds_;
    mutable Rect measuredBounds_;
    mutable uint64_t measuredRevision_ = 0;
};

} // namespace platform::vec
