#pragma once

#include "ormelin/gpu/PooledImage.h"
#include "platform/core/Lifetime.h"

#include <optional>

namespace ormelin {

// The arrow that bobs above a button.
class MobileTutorialArrowUtil : public Owner {
public:
    // On top of the lower layer. The target is a child of either layer.
    explicit MobileTutorialArrowUtil(const gpu::DisplayObject& target);
    void destroy();

private:
    std::optional<PooledImage> arrow_;
};

} // namespace ormelin
