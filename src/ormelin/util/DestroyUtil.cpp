#include "ormelin/util/DestroyUtil.h"

#include "platform/vector/Clip.h"

namespace ormelin {

void DestroyUtil::removeAndDestroyAll(const ContainerPtr& container)
{
    if (!container) {
        return;
    }
    for (const auto& child : container->children()) {
        // Frames that were never shown have made no children, so only the last one needs a visit.
        if (const auto clip = std::dynamic_pointer_cast<vec::Clip>(child)) {
            clip->gotoAndStop(clip->totalFrames());
        }
        removeAndDestroyAll(std::dynamic_pointer_cast<vec::Container>(child));
    }
    container->removeChildren();
    container->removeFromParent();
}

} // namespace ormelin
