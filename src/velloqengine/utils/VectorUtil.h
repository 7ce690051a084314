/*
 * Detaches or destroys the objects in a list of shared pointers. Empty slots are skipped, so a
 * second pass does nothing.
 */
#pragma once

#include <memory>
#include <vector>

namespace velloqengine {

// Both leave the list at its length, full of empty slots.
struct VectorUtil {
    template <class Sprite>
    static void cleanSprite(std::vector<std::shared_ptr<Sprite>>& sprites)
    {
        for (auto& slot : sprites) {
            // The move empties the slot before the call, while the local pointer keeps the object
            // alive until the call returns.
            if (const auto sprite = std::move(slot)) {
                sprite->removeFromParent();
            }
        }
    }

    template <class Destroyable>
    static void cleanDestroyable(std::vector<std::shared_ptr<Destroyable>>& objects)
    {
        for (auto& slot : objects) {
            if (const auto object = std::move(slot)) {
                object->destroy();
            }
        }
    }
};

} // namespace velloqengine
