/*
 * Gives objects of the GPU tree their default behaviour: hit testing by bounds, passing touches to
 * listeners, and finding out by a climb through the parents whether they are on the stage.
 */
#include "platform/gpu/DisplayObject.h"

#include "platform/gpu/Engine.h"

namespace platform::gpu {

bool DisplayObject::isOnStage() const
{
    return Engine::stage()->contains(*this);
}

bool DisplayObject::contains(const DisplayObject& object) const
{
    const DisplayObject* ancestor = &object;
    while (ancestor && ancestor != this) {
        ancestor = ancestor->parent();
    }
    return ancestor != nullptr;
}

void DisplayObject::dispose()
{
    // Keeps the object alive to the end, since its parent may hold the last reference.
    const auto self = weak_from_this().lock();
    dropListeners();
    removeFromParent();
}

DisplayObject* DisplayObject::objectAt(Point point)
{
    return localBounds().contains(point) ? this : nullptr;
}

void DisplayObject::collectTexts(const Placement&, std::vector<DrawnText>&) const {}

void DisplayObject::handleTouch(const Touch& touch)
{
    touched.emitGuarded(touch);
}

void DisplayObject::dropListeners()
{
    touched.clear();
}

} // namespace platform::gpu
