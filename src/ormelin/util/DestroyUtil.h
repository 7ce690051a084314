#pragma once

#include "ormelin/Prelude.h"
#include "velloqengine/display/Displays.h"

namespace ormelin {

struct DestroyUtil {
    // Takes a vector tree apart and off the display list; its clips end on their last frame. Null is harmless.
    static void removeAndDestroyAll(const ContainerPtr& container);

    // Calls destroy() of a view, if there is one, and empties the pointer to it beforehand.
    template <class View>
    static void destroy(std::shared_ptr<View>& view)
    {
        if (const auto held = std::move(view)) {
            held->destroy();
        }
    }

    // Takes a display object of either tree, if there is one, off its parent, and empties the pointer to it.
    template <class Display>
    static void remove(std::shared_ptr<Display>& display)
    {
        if (const auto held = std::move(display)) {
            held->removeFromParent();
        }
    }
};

} // namespace ormelin
