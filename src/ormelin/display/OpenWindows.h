#pragma once

#include "ormelin/Prelude.h"
#include "platform/core/Signal.h"

#include <memory>

namespace platform::gpu {
class DisplayObject;
}
namespace platform::vec {
class DisplayObject;
}

namespace ormelin {

// Knows whether a window is on screen, of either kind, so that what a window must cover can make way for it. A
// window names the parts that show it as it opens, and says when it has taken them down; it counts as open while
// one of them is on a display list.
struct OpenWindows {
    static void opened(const std::shared_ptr<gpu::DisplayObject>& part);
    static void opened(const std::shared_ptr<vec::DisplayObject>& part);
    static void closed();

    static bool any();

    // After every opening and closing.
    static Signal<>& changed();
};

} // namespace ormelin
