#pragma once

#include "velloqengine/net/content/Content.h"

namespace velloqengine {

class IDestroyable;

// Loads content into the resource cache.
class ResourceLoader {
public:
    // A name that is cached is handed to the consumer at once, any other when its download is complete. Loads of one
    // name are not merged. A failed load tells nobody, and leaves the busy count that `useLoader` raised.
    static void load(const std::string& name, const std::string& url, IContentLoader consumer = {},
                     std::shared_ptr<IDestroyable> view = nullptr, bool useLoader = false);
};

} // namespace velloqengine
