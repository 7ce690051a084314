#pragma once

#include "ormelin/Prelude.h"
#include "platform/vector/Container.h"

namespace ormelin {

struct ParentUtil {
    // Makes the object the container's topmost child, wherever it was.
    static void refreshParent(const std::shared_ptr<vec::DisplayObject>& object, vec::Container& container)
    {
        container.addChild(object);
    }
};

} // namespace ormelin
