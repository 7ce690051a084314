/*
 * Converts a touch from stage coordinates into an object's own.
 */
#include "platform/gpu/Touch.h"

#include "platform/gpu/DisplayObject.h"

namespace platform::gpu {

Point Touch::locationIn(const DisplayObject& space) const
{
    return space.globalToLocal(position);
}

Point Touch::movementIn(const DisplayObject& space) const
{
    // Both points are mapped through the space as it is now.
    return space.globalToLocal(position) - space.globalToLocal(previousPosition);
}

} // namespace platform::gpu
