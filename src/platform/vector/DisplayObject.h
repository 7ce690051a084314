#pragma once

#include "platform/core/Bitmap.h"
#include "platform/core/Node.h"
#include "platform/core/Signal.h"
#include "platform/vector/Paint.h"

#include <optional>

namespace platform::vec {

class Canvas;
class Container;
class DisplayObject;

struct PointerEvent {
    // The innermost object under the pointer (the stage where there is none), and the one whose listener is called.
    std::shared_ptr<DisplayObject> target;
    std::shared_ptr<DisplayObject> currentTarget;
    Point stagePosition;
};

using PointerSignal = Signal<const PointerEvent&>;

// Anything on the vector display list. Placement and size come from Node.
class DisplayObject : public TreeObject<Container> {
public:
    // All five bubble up to the stage. A click follows pointerUp, on what was under the pointer at both ends.
    PointerSignal pointerDown;
    PointerSignal pointerUp;
    PointerSignal clicked;
    PointerSignal pointerOver;
    PointerSignal pointerOut;

    // The pointer passes through an untouchable object and all of its children.
    bool touchable() const { return touchable_; }
    void setTouchable(bool touchable) { touchable_ = touchable; }

    // Marks what the player can press, for the cursor and for tools.
    bool isButton() const { return isButton_; }
    void setButton(bool isButton) { isButton_ = isButton; }

    // std::nullopt takes an effect off. None of them counts towards the bounds.
    const std::optional<Tint>& tint() const { return tint_; }
    const std::optional<Outline>& outline() const { return outline_; }
    const std::optional<Shadow>& shadow() const { return shadow_; }
    void setTint(std::optional<Tint> tint) { change(tint_, tint); }
    void setOutline(std::optional<Outline> outline) { change(outline_, outline); }
    void setShadow(std::optional<Shadow> shadow) { change(shadow_, shadow); }

    bool isOnStage() const;

    // Whether this is the object itself or one of its ancestors.
    bool contains(const DisplayObject& object) const;

    // The innermost object that takes input at a point of this one's own space, or null.
    virtual DisplayObject* objectAt(Point point);

    // Draws the object with its effects, in its own space: its placement, alpha and visibility are the caller's.
    void draw(Canvas& canvas) const;

    // Whether draw() may run on another thread while this is not on the stage: art without effects that never changes,
    // and groups, whose other children are then left out.
    virtual bool drawsAhead() const { return false; }

    // All that draw() may touch, which can be more than the bounds.
    Rect paintedBounds() const;

    // Adds the texts that draw() shows, with their bounds sent through the matrix.
    virtual void collectTexts(const Matrix& matrix, std::vector<DrawnText>& texts) const;

protected:
    virtual void drawContent(Canvas& canvas) const = 0;
    virtual Rect contentBounds() const { return localBounds(); }

    // By default these are stamped from the pixels of the content.
    virtual void drawOutlineAndShadow(Canvas& canvas) const;

    // Called after change() has changed a field.
    virtual void lookChanged() { contentChanged(); }

    template <class T>
    void change(T& field, T value)
    {
        if (field != value) {
            field = std::move(value);
            lookChanged();
        }
    }

private:
    bool touchable_ = true;
    bool isButton_ = false;
    std::optional<Tint> tint_;
    std::optional<Outline> outline_;
    std::optional<Shadow> shadow_;
};

} // namespace platform::vec
