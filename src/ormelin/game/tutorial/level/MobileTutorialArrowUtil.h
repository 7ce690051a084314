#pragma once

#include "ormelin/Prelude.h"
#include "velloqengine/display/Displays.h"

namespace ormelin {

// The arrow that bobs above a button or a tile.
class MobileTutorialArrowUtil : public Owner {
public:
    explicit MobileTutorialArrowUtil(gpu::DisplayObject& /*target*/) {}
    void destroy() {}
};

} // namespace ormelin
