#pragma once

#include "platform/core/Bitmap.h"
#include "platform/core/Node.h"
#include "platform/core/Signal.h"
#include "platform/gpu/Renderer.h"
#include "platform/gpu/Touch.h"

namespace platform::gpu {

class Sprite;

// Anything in the GPU tree. Placement and size come from Node.
class DisplayObject : public TreeObject<Sprite> {
public:
    // Every phase of a touch on this object or below it. A touch stays with the object it began on until it ends.
    Signal<const Touch&> touched;

    // Touches pass through an untouchable object and all of its children.
    bool touchable() const { return touchable_; }
    void setTouchable(bool touchable) { touchable_ = touchable; }

    // The name by which scripts and tools find a control. Any object that answers touches may have one.
    const std::string& buttonName() const { return buttonName_; }
    void setButtonName(std::string_view name) { buttonName_ = name; }

    // False for a control that is switched off, or that nobody listens to.
    virtual bool answersTouches() const { return true; }

    bool isOnStage() const;

    // Whether this is the object itself or one of its ancestors.
    bool contains(const DisplayObject& object) const;

    // Takes the object from its parent, and ends its listeners and those of everything below it. Textures stay.
    void dispose();

    // The topmost object whose bounds hold a point of this one's own space, or null.
    virtual DisplayObject* objectAt(Point point);

    // Both take the placement of the object's own space. The texts get their bounds on the stage.
    virtual void draw(Renderer& renderer, const Placement& placement) const = 0;
    virtual void collectTexts(const Placement& placement, std::vector<DrawnText>& texts) const;

    // Lets the object react to a touch, then tells its listeners.
    virtual void handleTouch(const Touch& touch);

protected:
    friend class Sprite;

    virtual void dropListeners();

private:
    bool touchable_ = true;
    std::string buttonName_;
};

} // namespace platform::gpu
