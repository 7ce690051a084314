/*
 * Moves a container's children by one common amount, so their places relative to each other stay
 * as they were.
 */
#include "ormelin/util/ChildrenUtil.h"

#include "platform/gpu/Sprite.h"

namespace ormelin {

void ChildrenUtil::setToZero(gpu::Sprite& container, bool shiftsX, bool shiftsY)
{
    // The least starts here, so a child beyond 999 does not raise it.
    constexpr double maxShift = 999;
    Point least{maxShift, maxShift};
    for (const auto& child : container.children()) {
        least = {std::min(least.x, child->x()), std::min(least.y, child->y())};
    }
    for (const auto& child : container.children()) {
        child->setPosition(child->position() - Point{shiftsX ? least.x : 0, shiftsY ? least.y : 0});
    }
}

} // namespace ormelin
