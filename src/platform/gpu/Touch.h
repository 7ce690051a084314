#pragma once

#include "platform/core/Geometry.h"

#include <memory>

namespace platform::gpu {

class DisplayObject;

enum class TouchPhase { began, moved, ended, hover };

// One step of the finger, or of the mouse.
struct Touch {
    TouchPhase phase = TouchPhase::hover;

    // On the stage: now, and at the step before.
    Point position;
    Point previousPosition;

    // The innermost object that the touch began on; the stage where there was none.
    std::shared_ptr<DisplayObject> target;

    // In an object's own space.
    Point locationIn(const DisplayObject& space) const;
    Point movementIn(const DisplayObject& space) const;
};

} // namespace platform::gpu
